// Carrier for the precompiled Qt headers.
