# The calling clips under ":/yuyin", spoken by espeak-ng's Mandarin voice and
# encoded by lame at build time. lame writes no tag frame (-t): the program
# joins clips byte for byte into one stream, and a tag frame inside it would
# give the whole stream the length of the first clip.
find_program(ESPEAK_NG_EXECUTABLE espeak-ng REQUIRED)
find_program(LAME_EXECUTABLE lame REQUIRED)

set(YUYIN_DIR ${CMAKE_CURRENT_BINARY_DIR}/yuyin)
file(MAKE_DIRECTORY ${YUYIN_DIR})
set(YUYIN_FILES)

# One clip: file name (without .mp3), voice, text.
function(yuyin_clip name voice text)
  set(wav ${YUYIN_DIR}/${name}.wav)
  set(mp3 ${YUYIN_DIR}/${name}.mp3)
  add_custom_command(OUTPUT ${mp3}
    COMMAND ${ESPEAK_NG_EXECUTABLE} -v ${voice} -w ${wav} ${text}
    COMMAND ${LAME_EXECUTABLE} --quiet -t ${wav} ${mp3}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${wav}
    DEPENDS ${CMAKE_CURRENT_LIST_FILE}
    COMMENT "Speaking ${name}.mp3"
    VERBATIM)
  set(YUYIN_FILES ${YUYIN_FILES} ${mp3} PARENT_SCOPE)
endfunction()

# Words in pinyin with tone numbers: the Mandarin voice that reads Latin as pinyin.
set(pinyin cmn-latn-pinyin)
yuyin_clip(qing ${pinyin} "qing3")
yuyin_clip(haojiuzhen ${pinyin} "hao4 jiu4 zhen3")
yuyin_clip(haozhunbei ${pinyin} "hao4 zhun3 bei4")
yuyin_clip(haoquyao ${pinyin} "hao4 qu3 yao4")
yuyin_clip(haojiaofei ${pinyin} "hao4 jiao3 fei4")
yuyin_clip(haozhiliao ${pinyin} "hao4 zhi4 liao2")
set(digits ling2 yi1 er4 san1 si4 wu3 liu4 qi1 ba1 jiu3)
foreach(digit RANGE 9)
  list(GET digits ${digit} word)
  yuyin_clip(${digit} ${pinyin} ${word})
endforeach()
# Letters by their names, as the Mandarin voice says them.
foreach(letter a b c d e f g h i j k l m n o p q r s t u v w x y z)
  string(TOUPPER ${letter} name)
  yuyin_clip(${letter} cmn ${name})
endforeach()
