#!/usr/bin/python3
"""Writes the help page data/help.html.

The page explains the quiz, its eight kinds, the options and the score, the
windows for learning and the keys, and ends with the picture credits, which
come from the credit columns of tools/content/flowers.tsv. Plain HTML5 with
embedded CSS, UTF-8, no external resources (links to licences and sources are
ordinary links). The sections on learning, the flower browser and the keys are
hand-written HTML in tools/content/help_keys.html.

The page is shown by a web browser or, where the desktop has none, by the
program's own help window (Qt's rich text, which knows a subset of HTML and
CSS): the page reads well in both. Line heights are percentages and table
column widths are width attributes, which both understand.

    /usr/bin/python3 tools/content/make_help.py
"""

import html
import os
import re

import flowers

OUT = os.path.join(flowers.DATA, "help.html")
KEYS_FRAGMENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "help_keys.html")

CSS = """
body { font-family: "DejaVu Sans", "Segoe UI", Arial, sans-serif; line-height: 150%;
       color: #1d2b1f; background: #fbfdf8; margin: 0; }
main { max-width: 52em; margin: 0 auto; padding: 1em 1.5em 3em; }
h1, h2, h3 { line-height: 125%; }
h1 { color: #2d6a35; border-bottom: 3px solid #9cc98f; padding-bottom: .2em; }
h2 { color: #2d6a35; margin-top: 1.8em; border-bottom: 1px solid #cfe3c6; }
h3 { margin-bottom: .2em; }
nav ul { columns: 2; padding-left: 1.2em; }
table { border-collapse: collapse; width: 100%; margin: .8em 0; }
th, td { border: 1px solid #cfe3c6; padding: .35em .5em; vertical-align: top; text-align: left; }
th { background: #e6f2e0; }
tr:nth-child(even) td { background: #f3f9ef; }
.menu { font-weight: bold; white-space: nowrap; }
.note { background: #fff7dc; border-left: 4px solid #e2b93b; padding: .5em .8em; }
.credits { table-layout: fixed; }
.credits th, .credits td { font-size: small; }
.credits td { overflow-wrap: anywhere; word-break: break-word; }
code { background: #eef3ea; padding: 0 .2em; }
"""


def e(text):
    return html.escape(text, quote=True)


def link(text, url):
    return f'<a href="{e(url)}">{e(text)}</a>' if url else e(text)


KINDS = [
    ("Blumen-Bilder Quiz (Name)", "Wie heißt die Blume auf dem Bild?",
     "Ist <span class=\"menu\">Auswahlliste</span> angekreuzt, wählen Sie den Namen aus einer Liste "
     "von zehn Namen; sonst tippen Sie ihn ein. Richtig ist der Name in der eingestellten Namensform "
     "und immer auch der volle Name. Das Bild wird hier immer gezeigt."),
    ("Blumen-Bilder Quiz (Blumen)", "Welche der Blumen auf den 6 Bildern heißt „…“?",
     "Ein Fenster mit sechs Bildern öffnet sich. Kreuzen Sie das Kästchen unter dem richtigen Bild an "
     "(nur dieses eine) und drücken Sie dort <span class=\"menu\">Antwort</span>. Die Antwort wird "
     "sofort bewertet."),
    ("Blütenfarben Quiz (Farbe)", "Welche Farbe haben die Blüten der Blume „…“?",
     "Kreuzen Sie alle Farben an, in denen die Blume blüht: Weiß, Gelb, Blau, Violett, Rot, Orange. "
     "Rosa und Purpur zählen als Rot. Richtig ist die Antwort nur, wenn genau die richtigen Farben "
     "angekreuzt sind. Das Bild ist hier schwarzweiß, damit es die Farbe nicht verrät."),
    ("Blütenfarben Quiz (Blumen)", "Welche der 6 angegebenen Blumen hat … Blüten?",
     "Sechs Blumen stehen zur Wahl. Kreuzen Sie alle an, die in dieser Farbe blühen – das können "
     "mehrere sein oder auch keine. Mit <span class=\"menu\">Bilder anzeigen</span> erscheinen die "
     "sechs Blumen mit Schwarzweißbildern in einem eigenen Fenster, sonst nur mit ihren Namen."),
    ("Blütezeit Quiz (Jahreszeit)", "In welcher Jahreszeit blüht die Blume „…“?",
     "Kreuzen Sie alle Jahreszeiten an, in denen die Blume blüht (siehe unten, wie die Jahreszeiten "
     "gezählt werden)."),
    ("Blütezeit Quiz (Blumen)", "Welche der 6 angegebenen Blumen blühen im …?",
     "Kreuzen Sie alle der sechs Blumen an, die in dieser Jahreszeit blühen – auch hier können es "
     "mehrere oder keine sein. Mit <span class=\"menu\">Bilder anzeigen</span> in einem eigenen "
     "Fenster mit Bildern."),
    ("Systematik Quiz (wissenschaftlich)", "Wie lautet der wissenschaftliche Name der Blume „…“?",
     "Wählen Sie den wissenschaftlichen Namen aus der Liste oder tippen Sie ihn (mit großem "
     "Anfangsbuchstaben der Gattung, z.&nbsp;B. <i>Bellis perennis</i>). Blumen, deren Name eine "
     "Kreuzung (×) oder eine Sektion bezeichnet, werden hier nicht gefragt."),
    ("Systematik Quiz (Alternativnamen)", "Welche Blume bezeichnet man auch als „…“?",
     "Tippen Sie den Namen der Blume ein, und zwar in der eingestellten Namensform: mit "
     "<span class=\"menu\">Kurze Namen</span> die kurze Form, sonst den vollen Namen. Eine "
     "Auswahlliste gibt es hier nicht; <span class=\"menu\">Bilder anzeigen</span> ist zu Beginn aus, "
     "weil das Bild die Antwort verraten würde."),
]

OPTIONS = [
    ("Quizfragen ...", "Wie viele Fragen ein Quiz hat (zu Beginn 20). Es werden nie mehr Fragen "
     "gestellt, als die gewählte Blumenliste Blumen hat; Blumen, zu denen eine Quizart nichts "
     "fragen kann (etwa ohne bekannte Blütenfarbe), zählen dabei nicht mit."),
    ("Blumenliste", "Aus welchen Blumen gefragt wird: <span class=\"menu\">20 Blumen</span> "
     "(die bekanntesten, so ist es zu Beginn eingestellt), <span class=\"menu\">50 Blumen</span> "
     "oder <span class=\"menu\">Alle Blumen (90)</span>."),
    ("Kurze Namen", "Namen ohne die Beiwörter „Echte“, „Gemeiner“, „Gewöhnliche“ und ähnliche "
     "(zu Beginn an)."),
    ("Vereinfachte Namen", "Alltagsnamen wie „Löwenzahn“ statt „Gewöhnlicher Löwenzahn“ oder "
     "„Mohnblume“ statt „Klatschmohn“ (zu Beginn an). Gilt nur für die beiden "
     "Blumen-Bilder-Quizarten und hat dort Vorrang vor „Kurze Namen“. Wer eine andere Quizart wählt, "
     "schaltet die vereinfachten Namen aus; für die Blumen-Bilder-Quizarten muss man sie dann wieder "
     "einschalten."),
    ("S/w Bilder", "Schwarzweißbilder statt Farbbildern. Die Blütenfarben-Quizarten zeigen ihre "
     "Bilder immer schwarzweiß."),
]


def season_rules():
    return ("<p>Die Jahreszeiten ergeben sich aus den Blühmonaten: Eine Blume blüht im "
            "<b>Frühling</b>, wenn ihre Blütezeit in die Monate März bis Mai reicht, im <b>Sommer</b> "
            "bei Juni bis August und im <b>Herbst</b> bei September bis November. Im <b>Winter</b> "
            "blüht sie, wenn ihre Blüte im Dezember, Januar oder Februar beginnt.</p>")


def section_flow(w, credit_rows):
    w("<ol>")
    w("<li>Wählen Sie im Menü <span class=\"menu\">Quiz</span> eine der acht Quizarten. Vorher können "
      "Sie im Menü <span class=\"menu\">Einstellungen</span> die Blumenliste, die Zahl der Fragen und "
      "die Namensform wählen.</li>")
    w("<li>Drücken Sie <span class=\"menu\">Start</span>. Die erste Frage erscheint, der Knopf heißt "
      "jetzt <span class=\"menu\">Antwort</span>.</li>")
    w("<li>Geben Sie Ihre Antwort und drücken Sie <span class=\"menu\">Antwort</span>. Petalix "
      "bewertet sofort: ein grüner Haken heißt richtig, ein rotes Kreuz falsch.</li>")
    w("<li>Mit <span class=\"menu\">Frage</span> kommt die nächste Frage. Jede Blume wird in einem "
      "Quiz höchstens einmal gefragt.</li>")
    w("<li>Nach der letzten Frage meldet Petalix „Alle Fragen gestellt. Ende des Quizes.“ und nennt "
      "das Ergebnis; <span class=\"menu\">Auswertung…</span> zeigt dort jede Frage mit Ihrer und der "
      "richtigen Antwort (siehe <a href=\"#lernen\">Aus Fehlern lernen</a>). Für ein neues Quiz "
      "wählen Sie wieder eine Quizart im Menü <span class=\"menu\">Quiz</span>.</li>")
    w("</ol>")
    w("<p>Solange ein Quiz läuft, ist das Menü <span class=\"menu\">Einstellungen</span> gesperrt, und "
      "die Kästchen <span class=\"menu\">Auswahlliste</span> und <span class=\"menu\">Bilder "
      "anzeigen</span> sind ausgeblendet. Wer mitten im Quiz eine Quizart wählt, bricht das laufende "
      "Quiz ohne Rückfrage ab. <span class=\"menu\">Verlassen</span> im Menü "
      "<span class=\"menu\">Quiz</span> beendet Petalix; gespeichert wird nichts.</p>")



def section_kinds(w, credit_rows):
    w("<table>")
    w("<tr><th>Menü <span class=\"menu\">Quiz</span></th><th>Frage</th><th>So antworten Sie</th></tr>")
    for number, (menu, question, how) in enumerate(KINDS, start=1):
        w(f"<tr><td><span class=\"menu\">{e(menu)}</span></td><td>{e(question)}</td><td>{how}</td></tr>")
    w("</table>")
    w("<h3>Blütezeit</h3>")
    w(season_rules())
    w("<h3>Das Fenster mit sechs Bildern</h3>")
    w("<p>Bei „Blumen-Bilder Quiz (Blumen)“ und, wenn <span class=\"menu\">Bilder anzeigen</span> "
      "angekreuzt ist, bei den beiden Quizarten „(Blumen)“ zu Farben und Blütezeit öffnet sich ein "
      "Fenster mit sechs Bildern in zwei Reihen, unter jedem ein Kästchen. Kreuzen Sie die passenden "
      "Bilder an und drücken Sie <span class=\"menu\">Antwort</span>; das Fenster schließt sich und "
      "die Antwort wird gleich bewertet. Nur <span class=\"menu\">Antwort</span> schließt dieses "
      "Fenster; <kbd>F1</kbd> öffnet auch hier die Hilfe.</p>")



def section_answers(w, credit_rows):
    w("<ul>")
    w("<li><b>Ankreuzen:</b> Eine Antwort ist nur dann richtig, wenn genau die richtigen Kästchen "
      "angekreuzt sind – keines zu viel und keines zu wenig. Teilpunkte gibt es nicht.</li>")
    w("<li><b>Aus der Liste wählen:</b> Die Liste zeigt zehn Namen, darunter den richtigen, "
      "nach der Reihenfolge der Zeichen geordnet: Namen mit einem Leerzeichen am Anfang stehen "
      "zuerst, Namen mit einem Umlaut am Anfang (wie „Ä“) zuletzt.</li>")
    w("<li><b>Tippen:</b> Getippte Namen müssen Zeichen für Zeichen stimmen: Groß- und "
      "Kleinschreibung, Umlaute und ß, Bindestriche und die Leerzeichen zwischen den Wörtern zählen. "
      "Leerzeichen vor dem Namen und dahinter zählen nicht.</li>")
    w("</ul>")
    w("<p class=\"note\">Bei <span class=\"menu\">Kurze Namen</span> fällt nur das Beiwort weg, das "
      "Leerzeichen dahinter bleibt stehen: aus „Echte Schlüsselblume“ wird „ Schlüsselblume“ mit "
      "einem Leerzeichen am Anfang. In der Auswahlliste stehen solche Namen deshalb ganz oben. Wer "
      "den Namen tippt, braucht das Leerzeichen nicht: „Schlüsselblume“ ist richtig. Beim "
      "„Blumen-Bilder Quiz (Name)“ gilt auch der volle Name.</p>")



def section_options(w, credit_rows):
    w("<p>Im Menü <span class=\"menu\">Einstellungen</span>:</p>")
    w("<table>")
    for name, text in OPTIONS:
        w(f"<tr><td><span class=\"menu\">{e(name)}</span></td><td>{text}</td></tr>")
    w("</table>")
    w("<p>Im Fenster neben der Frage:</p>")
    w("<table>")
    w("<tr><td><span class=\"menu\">Auswahlliste</span></td><td>Bei den Fragen nach dem Namen und "
      "nach dem wissenschaftlichen Namen: angekreuzt wählen Sie aus einer Liste, sonst tippen Sie "
      "den Namen ein (zu Beginn angekreuzt).</td></tr>")
    w("<tr><td><span class=\"menu\">Bilder anzeigen</span></td><td>Bei den Quizarten zu Farben, "
      "Blütezeit und Systematik: zeigt zur Frage das Bild der Blume, bei den Quizarten „(Blumen)“ "
      "die sechs Blumen mit Bildern in einem eigenen Fenster (zu Beginn angekreuzt, beim "
      "Alternativnamen-Quiz zu Beginn aus).</td></tr>")
    w("</table>")



def section_score(w, credit_rows):
    w("<p>Rechts im Fenster, unter „Auswertung:“, zählt Petalix mit:</p>")
    w("<table>")
    w("<tr><td><b>Fragen</b></td><td>wie viele Fragen bisher gestellt wurden</td></tr>")
    w("<tr><td><b>Richtig</b></td><td>wie viele davon richtig beantwortet wurden</td></tr>")
    w("<tr><td><b>Falsch</b></td><td>wie viele falsch beantwortet wurden</td></tr>")
    w("<tr><td><b>Erfolg</b></td><td>der Anteil der richtigen Antworten in Prozent, auf ganze Zahlen "
      "gerundet: 3 richtige von 4 Fragen ergeben 75&nbsp;%</td></tr>")
    w("</table>")
    w("<p>Die Zählung beginnt mit jedem Start neu; nach dem Ende des Programms ist sie vergessen.</p>")



def fragment_sections():
    """The sections of help_keys.html as (anchor, heading, function writing the body). Each section
    begins with a line <h2 id="anchor">heading</h2>; the page writes the headings itself."""
    sections = []
    with open(KEYS_FRAGMENT, encoding="utf-8") as f:
        lines = [line.rstrip("\n") for line in f if line.strip()]
    for number, line in enumerate(lines, start=1):
        heading = re.fullmatch(r'<h2 id="([a-z0-9-]+)">(.+)</h2>', line)
        if heading:
            sections.append((heading.group(1), heading.group(2), []))
        elif sections:
            sections[-1][2].append(line)
        else:
            raise SystemExit(f"make_help: help_keys.html:{number}: vor dem ersten Abschnitt fehlt "
                             "eine Überschrift <h2 id=\"…\">")
    return [(anchor, heading, lambda w, credit_rows, body=body: [w(line) for line in body])
            for anchor, heading, body in sections]


def section_credits(w, credit_rows):
    w("<p>Die Bilder stammen von den unten genannten Urheberinnen und Urhebern. Für Petalix wurde "
      "jedes Bild <b>zugeschnitten, auf 200&nbsp;×&nbsp;150 Pixel (wo der Ausschnitt des Quellbilds "
      "genug Pixel hat, zusätzlich auf 400&nbsp;×&nbsp;300 Pixel für Bildschirme mit hoher "
      "Pixeldichte und auf 600&nbsp;×&nbsp;450 und 800&nbsp;×&nbsp;600 Pixel für die große "
      "Ansicht, nie mehr als 1,5-fach vergrößert) skaliert und zusätzlich in Schwarzweiß "
      "umgewandelt</b>; weitere Bearbeitungen nennt die "
      "Tabelle. Jedes Bild behält seine eigene Lizenz; Bilder unter CC BY-SA "
      "stehen auch bearbeitet unter derselben Lizenz. " + gpl_note(credit_rows) + "Die Lizenztexte "
      "liegen im Ordner <code>pics/licenses</code>. Eine Textfassung dieses Nachweises steht in "
      "<code>pics/CREDITS</code>.</p>")
    w('<table class="credits">')
    # Fixed column widths, so the table keeps to the window and long names and addresses wrap.
    w('<tr><th width="22%">Blume</th><th width="27%">Art, Urheber</th><th width="17%">Lizenz</th>'
      '<th width="34%">Quelle</th></tr>')
    for c in credit_rows:
        title = f"<br>„{e(c['title'])}“" if c["title"] else ""
        more = "".join(f"<br>{e(text)}" for text in
                       ([f"Bearbeitung: {', '.join(c['edits'])}"] if c["edits"] else [])
                       + ([c["note"]] if c["note"] else []))
        w(f"<tr><td>{e(c['flower'])}<br><code>{e(c['files'][0])}</code>, <code>{e(c['files'][1])}</code></td>"
          f"<td>{e(c['kind'])}: {e(c['author'])}{title}</td>"
          f"<td>{link(c['licence'], c['licence_url'])}</td>"
          f"<td>{link(c['source'], c['source_url'])}{more}</td></tr>")
    w("</table>")
    w("<p>Petalix selbst ist freie Software unter der GNU General Public License, Version 3.</p>")


def gpl_note(credit_rows):
    """The sentence naming the pictures under the GPL, or '' when there are none."""
    names = [c["flower"] for c in credit_rows if c["licence"] == "GPL-2.0-or-later"]
    if not names:
        return ""
    listed = names[0] if len(names) == 1 else ", ".join(names[:-1]) + " und " + names[-1]
    return (f"Die Bilder {e(listed)} (aus den Tux Paint Stamps) stehen unter der GNU GPL, "
            "Version 2 oder später; der Hinweis der Tux Paint Stamps liegt bei den Lizenztexten. ")


# The page's sections in order: anchor, heading, function writing the section's body; in place
# of KEYS_FRAGMENT the sections of help_keys.html. A new section is one function and one line
# here, or a section in help_keys.html; the table of contents follows.
SECTIONS = [
    ("ablauf", "So läuft ein Quiz", section_flow),
    ("quizarten", "Die acht Quizarten", section_kinds),
    ("antworten", "Richtig antworten", section_answers),
    ("einstellungen", "Einstellungen", section_options),
    ("spielstand", "Der Spielstand", section_score),
    KEYS_FRAGMENT,
    ("bilder", "Bildnachweis", section_credits),
]


def all_sections():
    result = []
    for entry in SECTIONS:
        result += fragment_sections() if entry == KEYS_FRAGMENT else [entry]
    return result


def page(credit_rows):
    out = []
    w = out.append
    w("<!DOCTYPE html>")
    w('<html lang="de">')
    w("<head>")
    w('<meta charset="utf-8">')
    w('<meta name="viewport" content="width=device-width, initial-scale=1">')
    w("<title>Petalix – Hilfe</title>")
    w(f"<style>{CSS}</style>")
    w("</head>")
    w("<body>")
    w("<main>")
    w("<h1>Petalix – Hilfe</h1>")
    w("<p>Petalix ist ein Quiz über die bekanntesten europäischen Blumen: 90 Blumen aus Wiese, Wald, "
      "Garten und Balkon, mit Bildern, Blütenfarben, Blütezeiten, deutschen und wissenschaftlichen "
      "Namen. Sie erkennen Blumen auf Bildern, ordnen Farben und Jahreszeiten zu und lernen die "
      "wissenschaftlichen und volkstümlichen Namen.</p>")
    w("<p>Diese Hilfe öffnet sich mit <span class=\"menu\">Hilfe</span> → <span class=\"menu\">Hilfe"
      "</span> und mit der Taste <kbd>F1</kbd> in jedem Fenster von Petalix.</p>")
    sections = all_sections()
    w("<nav><ul>")
    for anchor, heading, _ in sections:
        w(f'<li><a href="#{anchor}">{heading}</a></li>')
    w("</ul></nav>")
    for anchor, heading, write in sections:
        w(f'<h2 id="{anchor}">{heading}</h2>')
        write(w, credit_rows)
    w("</main>")
    w("</body>")
    w("</html>")
    return "\n".join(out) + "\n"


def main():
    rows, title = flowers.credited_flowers_and_title("make_help")
    with open(OUT, "w", encoding="utf-8", newline="\n") as f:
        f.write(page(flowers.credits(rows, title)))
    print("make_help: data/help.html geschrieben")


if __name__ == "__main__":
    main()
