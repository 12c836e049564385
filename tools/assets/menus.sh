# The menu pictures, sourced by tools/make-assets: the title menu with its
# three selections, the help page, the win and game-over screens, the pause
# and settings panels; in every language the game speaks and at two sizes.
#
# Every place is written in the pixels of the 800 x 600 screen the game is
# laid out in; S, the picture's scale (1 or 2), multiplies them all, so the
# 1600 x 1200 pictures are the same drawing at twice the detail, and at S=1
# every command is the very one the 800 x 600 pictures were always made by.
#
# The texts are written here in French, the game's own language; in another
# language each is looked up in that language's table, po/pictures/<ll>.po
# (msgid the French, msgstr the translation). A text missing from the table,
# or one too wide for the room its place gives it, stops the script: a
# picture never leaves with a French word in it or a word cut short.

S=1
W=800
H=600
picture_language=fr
declare -A picture_texts=()

# The languages the pictures are made in: French first, the msgids.
picture_languages=(fr en)

# Reads LANG's table into picture_texts (empty for French).
# load_picture_texts LANG
load_picture_texts() {
    picture_texts=()
    picture_language=$1
    if [ "$1" = fr ]; then return; fi
    local po="$root/po/pictures/$1.po" id text
    [ -f "$po" ] || { echo "table des textes introuvable : $po" >&2; exit 1; }
    # msgcat puts each string on one line; the awk below unquotes them and
    # hands each msgid and its msgstr on, NUL-separated, so any text survives.
    while IFS= read -r -d '' id && IFS= read -r -d '' text; do
        if [ -n "$id" ] && [ -n "$text" ]; then picture_texts[$id]=$text; fi
    done < <(msgcat --no-wrap --no-location "$po" | awk '
        function unquote(s) {
            s = substr(s, 2, length(s) - 2)
            gsub(/\\"/, "\"", s); gsub(/\\n/, "\n", s); gsub(/\\\\/, "\\", s)
            return s
        }
        /^msgid "/ { id = unquote(substr($0, 7)) }
        /^msgstr "/ { printf "%s%c%s%c", id, 0, unquote(substr($0, 8)), 0 }')
}

# Sets T to TEXT in the picture's language.
# words TEXT
words() {
    if [ "$picture_language" = fr ]; then
        T=$1
    elif [ -n "${picture_texts[$1]+set}" ]; then
        T=${picture_texts[$1]}
    else
        echo "pas de traduction ($picture_language) pour : $1" >&2
        exit 1
    fi
}

# Stops the script when TEXT, drawn in FONT at SIZE (800 x 600 points), is
# wider than ROOM pixels of the 800 x 600 screen.
# fits TEXT FONT SIZE ROOM
fits() {
    local width
    if [ -z "$1" ]; then return; fi
    width=$(convert -font "$2" -pointsize $(($3 * S)) label:"$1" -format %w info:)
    if ((width > $4 * S)); then
        echo "texte trop large pour sa place ($picture_language, ${W}x${H}) : « $1 » :" \
            "$width pixels pour $(($4 * S))" >&2
        exit 1
    fi
}

# A decimal length of the 800 x 600 screen at the picture's scale, written
# as given when the scale is 1.
d() {
    if ((S == 1)); then printf %s "$1"; else awk -v v="$1" -v s="$S" 'BEGIN { print v * s }'; fi
}

# An -annotate or -geometry offset X,Y (800 x 600 pixels) at the scale.
at() {
    printf '%+d%+d' $(($1 * S)) $(($2 * S))
}

# Writes TEXT (French, put in the picture's language) onto the picture IMG in
# place, with a soft drop shadow and, if GLOW is given, a coloured halo. X,Y
# are offsets for GRAVITY as in -annotate; ROOM is the width the text may
# take there.
# put IMG TEXT FONT SIZE COLOUR GRAVITY X Y ROOM [GLOW]
put() {
    local img=$1 font=$3 size=$(($4 * S)) colour=$5 gravity=$6 x=$7 y=$8 glow=${10:-}
    words "$2"
    local text=$T
    fits "$text" "$font" "$4" "$9"
    local halo=()
    if [ -n "$glow" ]; then
        halo=(\( -size "${W}x${H}" xc:none -font "$font" -pointsize "$size"
            -gravity "$gravity" -fill "$glow" -stroke "$glow" -strokewidth $((3 * S))
            -annotate "$(at "$x" "$y")" "$text" -blur 0x$((9 * S)) \) -compose Screen -composite
            \( -size "${W}x${H}" xc:none -font "$font" -pointsize "$size"
            -gravity "$gravity" -fill "$glow" -annotate "$(at "$x" "$y")" "$text"
            -blur 0x$((3 * S)) \) -compose Screen -composite)
    fi
    convert "$img" \
        \( -size "${W}x${H}" xc:none -font "$font" -pointsize "$size" \
           -gravity "$gravity" -fill 'rgba(0,0,0,0.95)' -stroke black -strokewidth $((2 * S)) \
           -annotate "$(at $((x + 3)) $((y + 4)))" "$text" -blur 0x$((4 * S)) \) \
        -compose Over -composite "${halo[@]}" \
        -font "$font" -pointsize "$size" -gravity "$gravity" \
        -fill "$colour" -stroke 'rgba(0,0,0,0.6)' -strokewidth $((1 * S)) \
        -annotate "$(at "$x" "$y")" "$text" -compose Over "$img"
}

# The dungeon wall every screen is painted on: the maze's own blocks, bigger,
# darkened, lit by a torch glow from above the title and sunk into a
# vignette. LIGHT is the glow's colour, OUT the picture.
# backdrop LIGHT OUT
backdrop() {
    convert "$data/wall.png" -filter Lanczos -resize $((400 * S))x$((400 * S)) -write mpr:block +delete \
        -size "${W}x${H}" tile:mpr:block -modulate 50,45 -blur 0x"$(d 1.4)" "$work/back_stone.miff"
    convert -size "${W}x${H}" xc:black -fill "$1" \
        -draw "ellipse $((400 * S)),$((150 * S)) $((430 * S)),$((300 * S)) 0,360" \
        -blur 0x$((90 * S)) "$work/back_glow.miff"
    # The vignette is smooth, so it is worked out small and enlarged.
    convert -size 80x60 xc:black \
        -fx 'dx = (i - 39.5)/40; dy = (j - 29.5)/30; fall = 1 - 0.62*(dx*dx + dy*dy); max(0.08, fall)^1.6' \
        -filter Cubic -resize "${W}x${H}!" \
        "$work/back_vignette.miff"
    convert "$work/back_stone.miff" \
        \( "$work/back_glow.miff" -evaluate add 22% \) -compose Multiply -composite \
        "$work/back_vignette.miff" -compose Multiply -composite \
        -depth 8 "$2"
}

# A rectangle's corners X0,Y0 X1,Y1 at the scale, as -draw takes them.
corners() {
    printf '%d,%d %d,%d' $(($1 * S)) $(($2 * S)) $(($3 * S)) $(($4 * S))
}

# A darker pane behind a block of text, framed by a thin old-gold line.
# pane IMG X0 Y0 X1 Y1
pane() {
    local box r=$((14 * S))
    box=$(corners "$2" "$3" "$4" "$5")
    convert "$1" \( -size "${W}x${H}" xc:none -fill 'rgba(0,0,0,0.58)' \
        -draw "roundrectangle $box $r,$r" -blur 0x$((2 * S)) \) -compose Over -composite \
        -fill none -stroke 'rgba(168,132,72,0.75)' -strokewidth $((2 * S)) \
        -draw "roundrectangle $box $r,$r" "$1"
}

# Where a picture is kept: French at 800 x 600 in data/ itself, another
# language in data/<ll>/, the 1600 x 1200 pictures with @2x before .png.
# picture_file NAME (without .png)
picture_file() {
    local folder=$data
    [ "$picture_language" = fr ] || folder="$data/$picture_language"
    mkdir -p "$folder"
    if ((S == 1)); then echo "$folder/$1.png"; else echo "$folder/$1@${S}x.png"; fi
}

# Stores the picture as an 8-bit palette PNG: the dark, smooth screens keep
# their look in 256 colours and stay small. With PALETTE the colours are
# mapped onto that palette instead of one of their own.
# store IMG NAME [PALETTE]
store() {
    local out
    out=$(picture_file "$2")
    if [ $# -gt 2 ]; then
        convert "$1" -dither None -remap "$3" -depth 8 "${png_out[@]}" PNG8:"$out"
    else
        convert "$1" -dither None -colors 256 -depth 8 "${png_out[@]}" PNG8:"$out"
    fi
}

back_to_menu="Appuyez sur espace pour revenir au menu"

# A key cap: a small bevelled square with its letter, at X,Y (top left).
# LABEL is drawn as given (a key's name is put in the picture's language by
# the caller).
# keycap IMG X Y LABEL [WIDTH]
keycap() {
    local img=$1 x=$2 y=$3 label=$4 wid=${5:-34}
    fits "$label" "$mono_bold" 20 "$wid"
    convert "$img" \
        -fill 'rgba(0,0,0,0.7)' -stroke none -draw "roundrectangle $(corners $((x + 2)) $((y + 3)) $((x + wid + 2)) $((y + 35))) $((6 * S)),$((6 * S))" \
        -fill '#3a3128' -stroke '#c8a868' -strokewidth "$(d 1.5)" -draw "roundrectangle $(corners "$x" "$y" $((x + wid)) $((y + 32))) $((6 * S)),$((6 * S))" \
        -fill none -stroke 'rgba(255,240,200,0.25)' -strokewidth $((1 * S)) -draw "line $(corners $((x + 5)) $((y + 3)) $((x + wid - 5)) $((y + 3)))" \
        -font "$mono_bold" -pointsize $((20 * S)) -fill '#fff0c8' -stroke none -gravity NorthWest \
        -annotate "$(at $((x + wid / 2 - ${#label} * 6)) $((y + 3)))" "$label" "$img"
}

# A key cap whose label is centred by ImageMagick itself, for labels with
# accented letters, whose width the shell would count in bytes.
# keycap_centred IMG X Y LABEL WIDTH [SIZE]
keycap_centred() {
    local img=$1 x=$2 y=$3 label=$4 wid=$5 size=${6:-20}
    keycap "$img" "$x" "$y" "" "$wid"
    fits "$label" "$mono_bold" "$size" "$wid"
    convert "$img" \( -size "$((wid * S))x$((32 * S))" xc:none -font "$mono_bold" -pointsize $((size * S)) \
        -fill '#fff0c8' -gravity Center -annotate "$(at 0 -1)" "$label" \) \
        -gravity NorthWest -geometry "$(at "$x" "$y")" -compose Over -composite "$img"
}

# The help page: the goal, then every key the game takes in one regular
# list, two columns of rows 36 pixels apart, each row an action and its keys.
make_help_page() {
    local img="$work/help.miff" gold='#f0d9a0' body='#e6dcc8' head='#e8b860' y k
    backdrop '#d09050' "$img"
    put "$img" "Aide" "$serif_bold" 58 "$gold" North 0 18 700 "#a04010"
    pane "$img" 40 98 760 528

    put "$img" "But du jeu" "$serif_bold" 24 "$head" NorthWest 70 110 660
    put "$img" "Trouvez l’objet caché quelque part dans le labyrinthe, puis portez-le" "$sans" 17 "$body" NorthWest 70 146 680
    put "$img" "jusqu’à la case d’arrivée en suivant la ligne jaune. Évitez le monstre :" "$sans" 17 "$body" NorthWest 70 170 680
    put "$img" "chaque contact vous coûte un cœur ; sans cœur, le contact suivant est fatal." "$sans" 17 "$body" NorthWest 70 194 680

    put "$img" "Commandes" "$serif_bold" 24 "$head" NorthWest 70 232 660
    # Walking: a key on each layout, or an arrow.
    put "$img" "AZERTY" "$sans_bold" 14 '#c8a868' NorthWest 246 264 70
    put "$img" "QWERTY" "$sans_bold" 14 '#c8a868' NorthWest 318 264 70
    put "$img" "flèches" "$sans_bold" 14 '#c8a868' NorthWest 401 264 70
    local actions=("Avancer" "Aller à gauche" "Reculer" "Aller à droite")
    local azerty=(z q s d) qwerty=(w a s d) arrows=("↑" "←" "↓" "→")
    for k in 0 1 2 3; do
        y=$((290 + k * 36))
        put "$img" "${actions[$k]}" "$sans" 18 "$body" NorthWest 80 $((y + 5)) 170
        keycap "$img" 258 "$y" "${azerty[$k]}"
        keycap "$img" 330 "$y" "${qwerty[$k]}"
        keycap_centred "$img" 410 "$y" "${arrows[$k]}" 34 28
    done
    # Everything else: the same keys on both layouts.
    local x=480 keys=640
    y=290
    put "$img" "Regarder autour" "$sans" 18 "$body" NorthWest $x $((y + 5)) 155
    put "$img" "la souris" "$sans_bold" 18 '#fff0c8' NorthWest $keys $((y + 5)) 110
    y=$((y + 36))
    put "$img" "Carte" "$sans" 18 "$body" NorthWest $x $((y + 5)) 155
    words "espace"
    keycap "$img" $keys "$y" "$T" 96
    y=$((y + 36))
    put "$img" "Pause" "$sans" 18 "$body" NorthWest $x $((y + 5)) 155
    words "Échap"
    keycap_centred "$img" $keys "$y" "$T" 76
    y=$((y + 36))
    put "$img" "Quitter le jeu" "$sans" 18 "$body" NorthWest $x $((y + 5)) 155
    keycap "$img" $keys "$y" "p"
    y=$((y + 36))
    put "$img" "Plein écran" "$sans" 18 "$body" NorthWest $x $((y + 5)) 155
    keycap "$img" $keys "$y" "F11" 46

    # Under the walking keys: the settings, at the title menu.
    y=$((290 + 4 * 36))
    put "$img" "Réglages" "$sans" 18 "$body" NorthWest 80 $((y + 5)) 170
    keycap "$img" 258 "$y" "r"

    put "$img" "Au menu : z, w ou ↑ monte, s ou ↓ descend, espace ou Entrée valide ; la souris aussi." "$sans" 15 '#a89c88' NorthWest 80 474 670
    put "$img" "En pause : Échap ou espace reprend, p revient au menu." "$sans" 15 '#a89c88' NorthWest 80 496 640
    put "$img" "$back_to_menu" "$serif_bold" 24 '#ffd27a' South 0 26 740 '#803010'
    store "$img" menuAideAff
}

# menuPause.png: the panel over a paused game, 400 x 240, the keys that
# resume it and that leave it for the title menu. Drawn in the middle of a
# whole screen, then cut out along the pane's rounded edge: clear outside
# it, so no square plate shows behind the corners.
make_pause_panel() {
    local img="$work/pause.miff" gold='#f0d9a0' body='#e6dcc8'
    backdrop '#d09050' "$img"
    convert "$img" -fill 'rgba(0,0,0,0.35)' -draw "rectangle $(corners 0 0 800 600)" "$img"
    pane "$img" 206 186 594 414
    convert "$img" -fill none -stroke 'rgba(168,132,72,0.45)' -strokewidth $((1 * S)) \
        -draw "roundrectangle $(corners 212 192 588 408) $((10 * S)),$((10 * S))" "$img"
    put "$img" "Pause" "$serif_bold" 56 "$gold" North 0 196 370 "#a04010"
    convert "$img" -fill none -stroke 'rgba(168,132,72,0.7)' -strokewidth $((2 * S)) \
        -draw "line $(corners 290 276 510 276)" -fill 'rgba(168,132,72,0.9)' -stroke none \
        -draw "polygon $(corners 400 270 406 276) $(corners 400 282 394 276)" "$img"
    words "Échap"
    keycap_centred "$img" 232 300 "$T" 76
    put "$img" "ou" "$sans" 18 "$body" NorthWest 318 305 30
    words "espace"
    keycap "$img" 352 300 "$T" 96
    put "$img" "reprendre" "$sans" 18 "$body" NorthWest 462 305 118
    keycap "$img" 232 346 "p"
    put "$img" "revenir au menu titre" "$sans" 18 "$body" NorthWest 278 345 302
    put "$img" "la partie en cours est abandonnée" "$sans" 14 '#a89c88' NorthWest 278 370 302
    convert -size "${W}x${H}" xc:black -fill white \
        -draw "roundrectangle $(corners 205 185 595 415) $((15 * S)),$((15 * S))" "$work/pause_mask.miff"
    convert "$img" "$work/pause_mask.miff" -alpha off -compose CopyOpacity -composite \
        -crop $((400 * S))x$((240 * S))"$(at 200 180)" +repage -depth 8 -define png:color-type=6 \
        "${png_out[@]}" PNG32:"$(picture_file menuPause)"
}

# menuReglages.png: the settings, 400 x 176, six rows 20 pixels apart, under
# the pause panel (and over the title menu): a row per setting with its
# name, the empty track of its bar (the game fills it and writes the value
# after it) or its answers (the game boxes the chosen one), and the keys
# that choose and change. Drawn in place on a whole screen, then cut out
# along the pane's rounded edge: outside it the picture is clear, so no
# square plate shows behind the corners. The rows' places are the game's
# (game/settings_panel.cpp).
make_settings_panel() {
    local img="$work/settings.miff" gold='#f0d9a0' body='#e6dcc8' dim='#a89c88'
    backdrop '#d09050' "$img"
    convert "$img" -fill 'rgba(0,0,0,0.35)' -draw "rectangle $(corners 0 0 800 600)" "$img"
    pane "$img" 206 426 594 594
    put "$img" "Réglages" "$serif_bold" 20 "$gold" North 0 425 380 "#a04010"
    local labels=("Sensibilité de la souris" "Vue inversée" "Champ de vision" "Luminosité" "Volume"
        "Langue / Language")
    # Each answer: its text and the left edge and width of its box.
    local yes_no=("non" 428 44 "oui" 519 44)
    local languages=("auto" 384 46 "français" 436 74 "English" 516 66)
    local r y k answers
    for r in 0 1 2 3 4 5; do
        y=$((450 + r * 20))
        put "$img" "${labels[$r]}" "$sans" 14 "$body" NorthWest 224 "$y" $((r == 5 ? 156 : 190))
        answers=()
        if ((r == 1)); then answers=("${yes_no[@]}"); fi
        if ((r == 5)); then answers=("${languages[@]}"); fi
        if ((${#answers[@]})); then
            # Each answer in the middle of its box.
            for ((k = 0; k < ${#answers[@]}; k += 3)); do
                put "$img" "${answers[k]}" "$sans_bold" 13 "$body" North \
                    $((answers[k + 1] + answers[k + 2] / 2 - 400)) $((y + 1)) $((answers[k + 2] - 4))
            done
        else
            convert "$img" -fill 'rgba(0,0,0,0.6)' -stroke '#c8a868' -strokewidth $((1 * S)) \
                -draw "roundrectangle $(corners 420 $((y + 5)) 512 $((y + 13))) $((3 * S)),$((3 * S))" "$img"
        fi
    done
    put "$img" "z s ↑ ↓ : choisir      q d ← → : changer      Échap : retour" "$sans" 13 "$dim" North 0 574 370
    # The pane's own shape, its gold rim included, as the picture's alpha.
    convert -size "${W}x${H}" xc:black -fill white \
        -draw "roundrectangle $(corners 205 425 595 595) $((15 * S)),$((15 * S))" "$work/settings_mask.miff"
    convert "$img" "$work/settings_mask.miff" -alpha off -compose CopyOpacity -composite \
        -gravity NorthWest -crop $((400 * S))x$((176 * S))"$(at 200 422)" +repage -depth 8 \
        -define png:color-type=6 "${png_out[@]}" PNG32:"$(picture_file menuReglages)"
}

# valeurs.png: the glyphs the panels write their values with, one cell of
# 20 x 36 pixels each in one row, in this order (game/value_glyphs.h
# holds the same list): white on clear with a soft dark edge, the game tints
# them. A glyph is only ever added at the end. The same in every language;
# drawn larger than the panels show them, so full screen stays sharp.
value_glyphs=" 0123456789,.%°-+:/abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZéèêàç"
make_value_glyphs() {
    local cell_w=20 cell_h=36 n=${#value_glyphs} i draw=() shadow=()
    for ((i = 0; i < n; i++)); do
        local glyph=${value_glyphs:$i:1}
        [ "$glyph" = " " ] && continue
        draw+=(-annotate "+$((i * cell_w + 1))+0" "$glyph")
        shadow+=(-annotate "+$((i * cell_w + 2))+1" "$glyph")
    done
    convert -size "$((n * cell_w))x$cell_h" xc:none -font "$mono_bold" -pointsize 30 -gravity NorthWest \
        \( -size "$((n * cell_w))x$cell_h" xc:none -font "$mono_bold" -pointsize 30 -gravity NorthWest \
           -fill 'rgba(0,0,0,0.9)' -stroke 'rgba(0,0,0,0.9)' -strokewidth 3 "${shadow[@]}" -blur 0x1.2 \) \
        -compose Over -composite -fill white -stroke none "${draw[@]}" \
        -depth 8 -define png:color-type=6 "${png_out[@]}" PNG32:"$data/valeurs.png"
}

# The win and game-over screens: a big word, a line of story, and the way
# back to the menu.
make_end_screens() {
    local img="$work/win.miff"
    backdrop '#ffd080' "$img"
    put "$img" "Victoire !" "$serif_bold" 104 '#ffe6a0' North 0 140 740 '#c07010'
    put "$img" "Vous avez rapporté l’objet jusqu’au but." "$serif_italic" 26 '#e6d8b8' North 0 300 740
    put "$img" "Le labyrinthe est vaincu." "$serif_italic" 26 '#e6d8b8' North 0 338 740
    put "$img" "$back_to_menu" "$serif_bold" 26 '#ffd27a' South 0 60 740 '#803010'
    store "$img" menuWin

    img="$work/gameover.miff"
    backdrop '#b02010' "$img"
    convert "$img" \( "$data/sang.png" -resize "${W}x${H}!" -modulate 60 -channel A -evaluate multiply 0.6 +channel \) \
        -compose Over -composite "$img"
    put "$img" "Vous êtes mort" "$serif_bold" 84 '#ff4430' North 0 150 740 '#700000'
    put "$img" "Le monstre vous a rattrapé dans le labyrinthe." "$serif_italic" 26 '#e0d0c0' North 0 300 740
    put "$img" "Il ne vous restait plus aucun cœur." "$serif_italic" 26 '#e0d0c0' North 0 338 740
    put "$img" "$back_to_menu" "$serif_bold" 26 '#ffe0b0' South 0 60 740 '#600000'
    store "$img" menuGameOver
}

# The title menu: the same picture three times, only the highlighted entry
# changes.
make_title() {
    local gold='#f0d9a0' dim='#a49a88' hot='#ffd27a' ember='#d0601c'
    local img="$work/menu_base.miff"
    backdrop '#ffb060' "$img"
    put "$img" "Mirevault" "$serif_bold" 112 "$gold" North 0 70 740 "#a04010"
    put "$img" "Trouvez l’objet, fuyez le monstre" "$serif_italic" 22 '#b8a888' North 0 215 740
    convert "$img" -fill none -stroke 'rgba(168,132,72,0.6)' -strokewidth $((2 * S)) \
        -draw "line $(corners 250 258 550 258)" -fill 'rgba(168,132,72,0.8)' -stroke none \
        -draw "polygon $(corners 400 251 407 258) $(corners 400 265 393 258)" "$img"
    put "$img" "z, w ou ↑ : monter    s ou ↓ : descendre    espace, Entrée ou clic : valider    r : réglages" "$sans" 17 '#9a9080' South 0 28 760

    local entries=("Jouer" "Aide" "Quitter") files=(menuJeu menuAide menuQuitter)
    local sel k y
    for sel in 0 1 2; do
        cp "$img" "$work/menu_sel.miff"
        y=$((310 + sel * 80))
        # The highlight: an ember-lit band with gold rules and two diamonds.
        convert "$work/menu_sel.miff" \
            \( -size "${W}x${H}" xc:none -fill 'rgba(120,30,8,0.55)' \
               -draw "rectangle $(corners 230 $((y + 4)) 570 $((y + 66)))" -blur 0x$((6 * S)) \) \
            -compose Over -composite \
            -fill none -stroke 'rgba(220,170,90,0.9)' -strokewidth $((2 * S)) \
            -draw "line $(corners 250 $((y + 4)) 550 $((y + 4)))" \
            -draw "line $(corners 250 $((y + 66)) 550 $((y + 66)))" \
            -fill '#ffd27a' -stroke '#5a2a08' -strokewidth $((1 * S)) \
            -draw "polygon $(corners 262 $((y + 35)) 272 $((y + 25))) $(corners 282 $((y + 35)) 272 $((y + 45)))" \
            -draw "polygon $(corners 518 $((y + 35)) 528 $((y + 25))) $(corners 538 $((y + 35)) 528 $((y + 45)))" \
            "$work/menu_sel.miff"
        for k in 0 1 2; do
            if ((k == sel)); then
                put "$work/menu_sel.miff" "${entries[$k]}" "$serif_bold" 46 "$hot" North 0 $((315 + k * 80)) 220 "$ember"
            else
                put "$work/menu_sel.miff" "${entries[$k]}" "$serif" 40 "$dim" North 0 $((320 + k * 80)) 220
            fi
        done
        cp "$work/menu_sel.miff" "$work/menu_sel$sel.miff"
    done
    # One palette for the three, so that away from the highlight their pixels
    # are the very same.
    convert "$work/menu_sel0.miff" "$work/menu_sel1.miff" "$work/menu_sel2.miff" \
        -append -dither None -colors 256 -unique-colors "$work/menu_palette.miff"
    for sel in 0 1 2; do
        store "$work/menu_sel$sel.miff" "${files[$sel]}" "$work/menu_palette.miff"
    done
}

# Every menu picture, in every language, at 800 x 600 and at 1600 x 1200.
make_menus() {
    local language scale
    for language in "${picture_languages[@]}"; do
        load_picture_texts "$language"
        for scale in 1 2; do
            S=$scale W=$((800 * scale)) H=$((600 * scale))
            make_title
            make_help_page
            make_end_screens
            make_pause_panel
            make_settings_panel
        done
    done
    S=1 W=800 H=600
    make_value_glyphs
}
