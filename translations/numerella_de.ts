<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="it">
<context>
    <name>Check</name>
    <message>
        <source>Complimenti! Nuovo record: hai trovato la soluzione corretta in %1!!!<byte value="xd"/>
Torno al menù principale?</source>
        <translation>Glückwunsch! Neuer Rekord: Du hast die richtige Lösung in %1 gefunden!!!<byte value="xd"/>
Zurück zum Hauptmenü?</translation>
    </message>
    <message>
        <source>Complimenti! Hai trovato la soluzione corretta in %1!!!<byte value="xd"/>
Torno al menù principale?</source>
        <translation>Glückwunsch! Du hast die richtige Lösung in %1 gefunden!!!<byte value="xd"/>
Zurück zum Hauptmenü?</translation>
    </message>
    <message>
        <source>Complimenti! Hai trovato la soluzione corretta!!!<byte value="xd"/>
Torno al menù principale?</source>
        <translation>Glückwunsch! Du hast die richtige Lösung gefunden!!!<byte value="xd"/>
Zurück zum Hauptmenü?</translation>
    </message>
    <message>
        <source>Errori finora: %1; caselle ancora vuote: %2</source>
        <translation>Fehler bisher: %1; noch leere Felder: %2</translation>
    </message>
    <message>
        <source>Nessun errore finora: manca 1 casella</source>
        <translation>Bisher kein Fehler: noch 1 Feld</translation>
    </message>
    <message>
        <source>Nessun errore finora: mancano %1 caselle</source>
        <translation>Bisher kein Fehler: noch %1 Felder</translation>
    </message>
    <message>
        <source>La griglia è piena, ma le caselle sbagliate sono %1.<byte value="xd"/>
Le segno in colore?</source>
        <translation>Das Gitter ist voll, aber %1 Felder sind falsch.<byte value="xd"/>
Soll ich sie farbig markieren?</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>Buon divertimento!</source>
        <translation>Viel Spaß!</translation>
    </message>
    <message>
        <source>Il Sudoku da giocare con la testa</source>
        <translation>Das Sudoku, das man mit dem Kopf spielt</translation>
    </message>
</context>
<context>
    <name>GameKeeper</name>
    <message>
        <source>La partita in corso non può essere conservata: </source>
        <translation>Die laufende Partie kann nicht aufbewahrt werden: </translation>
    </message>
    <message>
        <source>La partita interrotta era danneggiata ed è stata messa da parte.</source>
        <translation>Die unterbrochene Partie war beschädigt und wurde beiseitegelegt.</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Nessun aiuto disponibile!</source>
        <translation>Kein Hinweis verfügbar!</translation>
    </message>
    <message>
        <source>La casella di riga %1 colonna %2 contiene un errore<byte value="xd"/>
Lo cancello?</source>
        <translation>Das Feld in Zeile %1, Spalte %2 enthält einen Fehler<byte value="xd"/>
Soll ich es leeren?</translation>
    </message>
    <message>
        <source>Nessun aiuto disponibile!<byte value="xd"/>
Vuoi che scriva il numero di una casella?</source>
        <translation>Kein Hinweis verfügbar!<byte value="xd"/>
Soll ich die Zahl eines Feldes eintragen?</translation>
    </message>
    <message>
        <source>riga %1 colonna %2</source>
        <translation>Zeile %1 Spalte %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 o %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 e %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>l&apos;%1</source>
        <translation>die %1</translation>
    </message>
    <message>
        <source>il %1</source>
        <translation>die %1</translation>
    </message>
    <message>
        <source>Nella riga %1</source>
        <translation>In Zeile %1</translation>
    </message>
    <message>
        <source>nella riga %1</source>
        <translation>in Zeile %1</translation>
    </message>
    <message>
        <source>Nella colonna %1</source>
        <translation>In Spalte %1</translation>
    </message>
    <message>
        <source>nella colonna %1</source>
        <translation>in Spalte %1</translation>
    </message>
    <message>
        <source>Nel blocco %1</source>
        <translation>In Block %1</translation>
    </message>
    <message>
        <source>nel blocco %1</source>
        <translation>in Block %1</translation>
    </message>
    <message>
        <source>dal resto della riga %1</source>
        <translation>aus dem Rest von Zeile %1</translation>
    </message>
    <message>
        <source>dal resto della colonna %1</source>
        <translation>aus dem Rest von Spalte %1</translation>
    </message>
    <message>
        <source>dal resto del blocco %1</source>
        <translation>aus dem Rest von Block %1</translation>
    </message>
    <message>
        <source>ora può essere solo %1</source>
        <translation>kann jetzt nur noch %1 sein</translation>
    </message>
    <message>
        <source>ora può essere %1</source>
        <translation>kann jetzt noch %1 sein</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Scrivo il numero?</source>
        <translation><byte value="xd"/>
Soll ich die Zahl eintragen?</translation>
    </message>
    <message>
        <source>Singolo nudo. </source>
        <translation>Nackter Single. </translation>
    </message>
    <message>
        <source>Nella riga, nella colonna e nel blocco di %1 ci sono già %2</source>
        <translation>Zeile, Spalte und Block von %1 enthalten schon %2</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>%1 è escluso da un passo precedente</source>
        <translation>%1 wurde durch einen früheren Schritt ausgeschlossen</translation>
    </message>
    <message>
        <source>%1 sono esclusi da passi precedenti</source>
        <translation>%1 wurden durch frühere Schritte ausgeschlossen</translation>
    </message>
    <message>
        <source>: il numero da mettere nella casella è %1</source>
        <translation>: die Zahl für dieses Feld ist %1</translation>
    </message>
    <message>
        <source>Singolo nascosto. %1 %2 può stare solo in %3</source>
        <translation>Versteckter Single. %1 kann %2 nur in %3 stehen</translation>
    </message>
    <message>
        <source>: le altre caselle vedono %1 di %2</source>
        <translation>: die anderen Felder sehen %1 in %2</translation>
    </message>
    <message>
        <source>; in %1 era già escluso da un passo precedente</source>
        <translation>; in %1 war sie schon durch einen früheren Schritt ausgeschlossen</translation>
    </message>
    <message>
        <source>%1 da %2, che %3</source>
        <translation>%1 aus %2, und das Feld %3</translation>
    </message>
    <message>
        <source>%1 %2, e %3 %4</source>
        <translation>%1 %2, und %3 %4</translation>
    </message>
    <message>
        <source>si toglie %1</source>
        <translation>man streicht %1</translation>
    </message>
    <message>
        <source>Candidati bloccati. %1 %2 può stare solo %3: %4</source>
        <translation>Gesperrte Kandidaten. %1 kann %2 nur %3 stehen: %4</translation>
    </message>
    <message>
        <source>si tolgono %1</source>
        <translation>man streicht %1</translation>
    </message>
    <message>
        <source>Coppia nuda. %1 le caselle di %2 possono essere solo %3: %4</source>
        <translation>Nacktes Paar. %1 können die Felder in %2 nur %3 sein: %4</translation>
    </message>
    <message>
        <source>Tentativi. La casella di %1 può essere %2, e con ognuno di questi numeri %3 diventa %4.</source>
        <translation>Ausprobieren. Das Feld in %1 kann %2 sein, und mit jeder dieser Zahlen muss in %3 die %4 stehen.</translation>
    </message>
    <message>
        <source>la casella di %1 resterebbe senza numeri possibili</source>
        <translation>hätte das Feld in %1 keine mögliche Zahl mehr</translation>
    </message>
    <message>
        <source>%1 non resterebbe posto per %2</source>
        <translation>bliebe %1 kein Platz für %2</translation>
    </message>
    <message>
        <source> Se in %1 ci fosse %2, %3: quindi %1 non è %2.</source>
        <translation> Stünde in %1 die %2, %3: also steht in %1 nicht die %2.</translation>
    </message>
    <message>
        <source> Anche con %1 si arriva a una contraddizione.</source>
        <translation> Auch mit %1 ergibt sich ein Widerspruch.</translation>
    </message>
    <message>
        <source>le resta un solo numero possibile (singolo nudo)</source>
        <translation>ihm bleibt nur noch eine mögliche Zahl (Nackter Single)</translation>
    </message>
    <message>
        <source>%1 c&apos;è un numero che può stare solo lì (singolo nascosto)</source>
        <translation>%1 gibt es eine Zahl, die nur dort stehen kann (Versteckter Single)</translation>
    </message>
    <message>
        <source>un numero che %1 può stare solo %2 non può stare qui (candidati bloccati)</source>
        <translation>eine Zahl, die %1 nur %2 stehen kann, ist hier ausgeschlossen (Gesperrte Kandidaten)</translation>
    </message>
    <message>
        <source>%1 due caselle si dividono due numeri, che qui non possono stare (coppia nuda)</source>
        <translation>%1 teilen sich zwei Felder zwei Zahlen, die hier nicht stehen können (Nacktes Paar)</translation>
    </message>
    <message>
        <source>provando i numeri possibili di %1 si trova il suo (tentativi)</source>
        <translation>probiert man die möglichen Zahlen in %1 aus, ergibt sich die Zahl dieses Feldes (Ausprobieren)</translation>
    </message>
    <message>
        <source>Guarda la casella di %1: %2.<byte value="xd"/>
Premi di nuovo Suggerimento per saperne di più.</source>
        <translation>Sieh dir das Feld in %1 an: %2.<byte value="xd"/>
Drücke noch einmal Hinweis, um mehr zu erfahren.</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Facile</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Moderato</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Difficile</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Molto difficile!!!</source>
        <translation>Sehr schwer!!!</translation>
    </message>
    <message>
        <source>Schema personale</source>
        <translation>Eigenes Rätsel</translation>
    </message>
</context>
<context>
    <name>OwnPuzzle</name>
    <message>
        <source>Il %1 è ripetuto nella riga %2</source>
        <translation>Die %1 kommt in Zeile %2 doppelt vor</translation>
    </message>
    <message>
        <source>Il %1 è ripetuto nella colonna %2</source>
        <translation>Die %1 kommt in Spalte %2 doppelt vor</translation>
    </message>
    <message>
        <source>Il %1 è ripetuto nel riquadro %2</source>
        <translation>Die %1 kommt in Block %2 doppelt vor</translation>
    </message>
    <message>
        <source>Lo schema ha meno di 17 numeri: non può avere una sola soluzione</source>
        <translation>Das Rätsel hat weniger als 17 Zahlen: es kann nicht nur eine Lösung haben</translation>
    </message>
    <message>
        <source>Lo schema non ha soluzione: nessuna griglia completa rispetta questi numeri</source>
        <translation>Das Rätsel hat keine Lösung: kein volles Gitter passt zu diesen Zahlen</translation>
    </message>
    <message>
        <source>Lo schema ha più di una soluzione</source>
        <translation>Das Rätsel hat mehr als eine Lösung</translation>
    </message>
    <message>
        <source>Schema accettato: ha più di una soluzione</source>
        <translation>Rätsel angenommen: es hat mehr als eine Lösung</translation>
    </message>
</context>
<context>
    <name>PlayerSettings</name>
    <message>
        <source>Il file delle impostazioni %1 non era un file normale ed è stato messo da parte: valgono le impostazioni iniziali.</source>
        <translation>Die Einstellungsdatei %1 war keine normale Datei und wurde beiseitegelegt: es gelten die Anfangseinstellungen.</translation>
    </message>
    <message>
        <source>Le impostazioni non possono essere salvate: valgono solo fino alla chiusura del gioco.</source>
        <translation>Die Einstellungen können nicht gespeichert werden: sie gelten nur, bis das Spiel geschlossen wird.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Stampa</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Anteprima di stampa</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Esporta PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>Documenti PDF (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>Non è stato possibile creare gli schemi.</source>
        <translation>Die Rätsel konnten nicht erstellt werden.</translation>
    </message>
    <message>
        <source>La stampa non è riuscita.</source>
        <translation>Das Drucken ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>PDF salvato in %1</source>
        <translation>PDF gespeichert in %1</translation>
    </message>
    <message>
        <source>Non è stato possibile scrivere %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Numerella - pagina %1 di %2</source>
        <translation>Numerella - Seite %1 von %2</translation>
    </message>
    <message>
        <source>Soluzioni</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>Schemi di Numerella</source>
        <translation>Numerella-Rätsel</translation>
    </message>
</context>
<context>
    <name>PuzzleText</name>
    <message>
        <source>Il byte 0x%1</source>
        <translation>Das Byte 0x%1</translation>
    </message>
    <message>
        <source>Il carattere invisibile U+%1</source>
        <translation>Das unsichtbare Zeichen U+%1</translation>
    </message>
    <message>
        <source>Il carattere «%1»</source>
        <translation>Das Zeichen „%1“</translation>
    </message>
    <message>
        <source>Il testo non contiene uno schema</source>
        <translation>Der Text enthält kein Rätsel</translation>
    </message>
    <message>
        <source>Il testo è troppo lungo per essere uno schema</source>
        <translation>Der Text ist zu lang für ein Rätsel</translation>
    </message>
    <message>
        <source>Lo schema ha troppo poche caselle: %1 invece di %2</source>
        <translation>Das Rätsel hat zu wenige Felder: %1 statt %2</translation>
    </message>
    <message>
        <source>Lo schema ha troppe caselle: %1 invece di %2</source>
        <translation>Das Rätsel hat zu viele Felder: %1 statt %2</translation>
    </message>
    <message>
        <source>%1 in posizione %2 non è una cifra</source>
        <translation>%1 an Position %2 ist keine Ziffer</translation>
    </message>
    <message>
        <source>%1 alla riga %2, posizione %3, non è una cifra</source>
        <translation>%1 in Zeile %2, Position %3, ist keine Ziffer</translation>
    </message>
    <message>
        <source>Il file «%1» non esiste</source>
        <translation>Die Datei „%1“ existiert nicht</translation>
    </message>
    <message>
        <source>Il file «%1» non si può leggere</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>«%1» non è un file</source>
        <translation>„%1“ ist keine Datei</translation>
    </message>
    <message>
        <source>Il file «%1» è troppo grande per essere uno schema</source>
        <translation>Die Datei „%1“ ist zu groß für ein Rätsel</translation>
    </message>
    <message>
        <source>Il file contiene %1 schemi: è aperto il primo</source>
        <translation>Die Datei enthält %1 Rätsel: das erste ist geöffnet</translation>
    </message>
    <message>
        <source>Il testo contiene %1 schemi: è aperto il primo</source>
        <translation>Der Text enthält %1 Rätsel: das erste ist geöffnet</translation>
    </message>
    <message>
        <source>È aperto lo schema della prima riga</source>
        <translation>Das Rätsel aus der ersten Zeile ist geöffnet</translation>
    </message>
    <message>
        <source>Righe che non sono uno schema: %1</source>
        <translation>Zeilen, die kein Rätsel sind: %1</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>La partita salvata è danneggiata e non può essere caricata.</source>
        <translation>Die gespeicherte Partie ist beschädigt und kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Nessuna partita salvata.</source>
        <translation>Keine gespeicherte Partie.</translation>
    </message>
    <message>
        <source>la cartella %1 non è scrivibile.</source>
        <translation>der Ordner %1 ist nicht beschreibbar.</translation>
    </message>
    <message>
        <source>il file %1 è protetto e non può essere sostituito.</source>
        <translation>die Datei %1 ist geschützt und kann nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>la cartella %1 non è accessibile.</source>
        <translation>auf den Ordner %1 kann nicht zugegriffen werden.</translation>
    </message>
    <message>
        <source>mancano i permessi per leggere il file %1.</source>
        <translation>es fehlt die Berechtigung, die Datei %1 zu lesen.</translation>
    </message>
    <message>
        <source>la cartella %1 si trova su un disco di sola lettura.</source>
        <translation>der Ordner %1 liegt auf einem schreibgeschützten Datenträger.</translation>
    </message>
    <message>
        <source>il file %1 si trova su un disco di sola lettura.</source>
        <translation>die Datei %1 liegt auf einem schreibgeschützten Datenträger.</translation>
    </message>
    <message>
        <source>lo spazio sul disco non è sufficiente nella cartella %1.</source>
        <translation>im Ordner %1 ist nicht genug Speicherplatz frei.</translation>
    </message>
    <message>
        <source>lo spazio sul disco non è sufficiente per il file %1.</source>
        <translation>für die Datei %1 ist nicht genug Speicherplatz frei.</translation>
    </message>
    <message>
        <source>la cartella %1 non esiste.</source>
        <translation>der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>il file %1 non esiste.</source>
        <translation>die Datei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>il percorso della cartella %1 contiene un file al posto di una cartella.</source>
        <translation>im Pfad des Ordners %1 steht eine Datei, wo ein Ordner sein sollte.</translation>
    </message>
    <message>
        <source>il percorso del file %1 contiene un file al posto di una cartella.</source>
        <translation>im Pfad der Datei %1 steht eine Datei, wo ein Ordner sein sollte.</translation>
    </message>
    <message>
        <source>non è stato possibile creare un file temporaneo nella cartella %1.</source>
        <translation>im Ordner %1 konnte keine temporäre Datei angelegt werden.</translation>
    </message>
    <message>
        <source>al posto del file %1 c&apos;è una cartella.</source>
        <translation>an der Stelle der Datei %1 steht ein Ordner.</translation>
    </message>
    <message>
        <source>il disco ha dato un errore di lettura o scrittura nella cartella %1.</source>
        <translation>der Datenträger meldete einen Lese- oder Schreibfehler im Ordner %1.</translation>
    </message>
    <message>
        <source>il disco ha dato un errore di lettura o scrittura sul file %1.</source>
        <translation>der Datenträger meldete einen Lese- oder Schreibfehler bei der Datei %1.</translation>
    </message>
    <message>
        <source>il percorso della cartella %1 è troppo lungo.</source>
        <translation>der Pfad des Ordners %1 ist zu lang.</translation>
    </message>
    <message>
        <source>il percorso del file %1 è troppo lungo.</source>
        <translation>der Pfad der Datei %1 ist zu lang.</translation>
    </message>
    <message>
        <source>il percorso della cartella %1 passa per troppi collegamenti simbolici.</source>
        <translation>der Pfad des Ordners %1 führt über zu viele symbolische Verknüpfungen.</translation>
    </message>
    <message>
        <source>il percorso del file %1 passa per troppi collegamenti simbolici.</source>
        <translation>der Pfad der Datei %1 führt über zu viele symbolische Verknüpfungen.</translation>
    </message>
    <message>
        <source>ci sono troppi file aperti per accedere alla cartella %1.</source>
        <translation>es sind zu viele Dateien geöffnet, um auf den Ordner %1 zuzugreifen.</translation>
    </message>
    <message>
        <source>ci sono troppi file aperti per accedere al file %1.</source>
        <translation>es sind zu viele Dateien geöffnet, um auf die Datei %1 zuzugreifen.</translation>
    </message>
    <message>
        <source>la memoria non è sufficiente per accedere alla cartella %1.</source>
        <translation>der Speicher reicht nicht, um auf den Ordner %1 zuzugreifen.</translation>
    </message>
    <message>
        <source>la memoria non è sufficiente per accedere al file %1.</source>
        <translation>der Speicher reicht nicht, um auf die Datei %1 zuzugreifen.</translation>
    </message>
    <message>
        <source>la cartella %1 è in uso dal sistema.</source>
        <translation>der Ordner %1 wird vom System verwendet.</translation>
    </message>
    <message>
        <source>il file %1 è in uso dal sistema.</source>
        <translation>die Datei %1 wird vom System verwendet.</translation>
    </message>
    <message>
        <source>la cartella %1 è in uso da un programma in esecuzione.</source>
        <translation>der Ordner %1 wird von einem laufenden Programm verwendet.</translation>
    </message>
    <message>
        <source>il file %1 è in uso da un programma in esecuzione.</source>
        <translation>die Datei %1 wird von einem laufenden Programm verwendet.</translation>
    </message>
    <message>
        <source>il disco non accetta un file nella cartella %1.</source>
        <translation>der Datenträger nimmt im Ordner %1 keine Datei an.</translation>
    </message>
    <message>
        <source>il disco non accetta il file %1.</source>
        <translation>der Datenträger nimmt die Datei %1 nicht an.</translation>
    </message>
    <message>
        <source>errore imprevisto del sistema nella cartella %1.</source>
        <translation>unerwarteter Systemfehler im Ordner %1.</translation>
    </message>
    <message>
        <source>errore imprevisto del sistema sul file %1.</source>
        <translation>unerwarteter Systemfehler bei der Datei %1.</translation>
    </message>
    <message>
        <source>Impossibile salvare la partita: </source>
        <translation>Die Partie kann nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>Impossibile leggere la partita salvata: </source>
        <translation>Die gespeicherte Partie kann nicht gelesen werden: </translation>
    </message>
    <message>
        <source>La partita salvata non viene caricata: %1 è un collegamento a un altro file.</source>
        <translation>Die gespeicherte Partie wird nicht geladen: %1 ist eine Verknüpfung auf eine andere Datei.</translation>
    </message>
    <message>
        <source>La partita salvata non può essere caricata: al posto del file %1 c&apos;è una cartella.</source>
        <translation>Die gespeicherte Partie kann nicht geladen werden: an der Stelle der Datei %1 steht ein Ordner.</translation>
    </message>
    <message>
        <source>La partita salvata non può essere caricata: %1 non è un file normale.</source>
        <translation>Die gespeicherte Partie kann nicht geladen werden: %1 ist keine normale Datei.</translation>
    </message>
    <message>
        <source>Impossibile salvare la partita: i dati della partita non sono validi.</source>
        <translation>Die Partie kann nicht gespeichert werden: die Daten der Partie sind ungültig.</translation>
    </message>
    <message>
        <source>La partita è stata salvata, ma senza le note e il tempo: </source>
        <translation>Die Partie wurde gespeichert, aber ohne die Notizen und die Zeit: </translation>
    </message>
    <message>
        <source>Impossibile salvare il record: </source>
        <translation>Der Rekord kann nicht gespeichert werden: </translation>
    </message>
</context>
<context>
    <name>StatisticsFile</name>
    <message>
        <source>Le statistiche non possono essere salvate: </source>
        <translation>Die Statistik kann nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>Le statistiche erano danneggiate: sono state messe da parte e ricominciano da zero.</source>
        <translation>Die Statistik war beschädigt: sie wurde beiseitegelegt und beginnt wieder bei null.</translation>
    </message>
</context>
<context>
    <name>numerella::AidsPanel</name>
    <message>
        <source>Aiuti</source>
        <translation>Hilfen</translation>
    </message>
    <message>
        <source>Pulisci le note</source>
        <translation>Notizen aufräumen</translation>
    </message>
    <message>
        <source>Una cifra inserita sparisce dalle note della sua riga, colonna e riquadro</source>
        <translation>Eine eingetragene Ziffer verschwindet aus den Notizen ihrer Zeile, Spalte und ihres Blocks</translation>
    </message>
    <message>
        <source>Segna i conflitti</source>
        <translation>Konflikte markieren</translation>
    </message>
    <message>
        <source>Segna in rosso le cifre ripetute nella stessa riga, colonna o riquadro</source>
        <translation>Markiert doppelte Ziffern in derselben Zeile, Spalte oder demselben Block rot</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Modalità note: una cifra scritta o scelta sul tastierino diventa una nota (N; Maiusc+cifra scrive una nota in ogni modalità)</source>
        <translation>Notizmodus: eine getippte oder am Ziffernblock gewählte Ziffer wird zur Notiz (N; Umschalt+Ziffer schreibt in jedem Modus eine Notiz)</translation>
    </message>
    <message>
        <source>Modalità note</source>
        <translation>Notizmodus</translation>
    </message>
    <message>
        <source>Candidati</source>
        <translation>Auffüllen</translation>
    </message>
    <message>
        <source>Scrive nelle note di ogni casella vuota le cifre che mancano nella sua riga, colonna e riquadro (Ctrl+K)</source>
        <translation>Schreibt in die Notizen jedes leeren Feldes die Ziffern, die in seiner Zeile, Spalte und seinem Block fehlen (Strg+K)</translation>
    </message>
</context>
<context>
    <name>numerella::AppearancePanel</name>
    <message>
        <source>Aspetto</source>
        <translation>Aussehen</translation>
    </message>
    <message>
        <source>I colori della finestra: chiari, scuri o come quelli del desktop</source>
        <translation>Die Farben des Fensters: hell, dunkel oder wie die des Desktops</translation>
    </message>
    <message>
        <source>Chiaro</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Scuro</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Come il sistema</source>
        <translation>Wie das System</translation>
    </message>
</context>
<context>
    <name>numerella::CellBox</name>
    <message>
        <source>Riga %1, colonna %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>, numero dato</source>
        <translation>, vorgegeben</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>Notizen: %1</translation>
    </message>
    <message>
        <source>in conflitto</source>
        <translation>im Konflikt</translation>
    </message>
</context>
<context>
    <name>numerella::ClockPanel</name>
    <message>
        <source>Tempo di gioco</source>
        <translation>Spielzeit</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Tempo di gioco: %1</source>
        <translation>Spielzeit: %1</translation>
    </message>
    <message>
        <source>Riprendi</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Riprende la partita (P)</source>
        <translation>Setzt die Partie fort (P)</translation>
    </message>
    <message>
        <source>Ferma il tempo e copre la griglia (P)</source>
        <translation>Hält die Uhr an und verdeckt das Gitter (P)</translation>
    </message>
    <message>
        <source>Nuovo record!</source>
        <translation>Neuer Rekord!</translation>
    </message>
    <message>
        <source>Nessun record: aiuto usato</source>
        <translation>Kein Rekord: Hilfe benutzt</translation>
    </message>
</context>
<context>
    <name>numerella::CreditsPanel</name>
    <message>
        <source>Crediti...</source>
        <translation>Mitwirkende...</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Versione %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>numerella::F_Principale</name>
    <message>
        <source>Sei sicuro di voler vedere la soluzione completa del puzzle?</source>
        <translation>Willst du wirklich die vollständige Lösung des Rätsels sehen?</translation>
    </message>
    <message>
        <source>Verranno cancellate tutte le caselle inserite dall&apos;utente.<byte value="xd"/>
Continuare?</source>
        <translation>Alle von dir eingetragenen Zahlen werden gelöscht.<byte value="xd"/>
Fortfahren?</translation>
    </message>
    <message>
        <source>Il tuo salvataggio sarà sovrascritto a quello precedente!<byte value="xd"/>
Sicuro di voler salvare?</source>
        <translation>Dein Spielstand ersetzt den vorherigen!<byte value="xd"/>
Wirklich speichern?</translation>
    </message>
    <message>
        <source>Controllo della griglia e generazione della soluzione in corso...<byte value="xd"/>
Attendere prego...</source>
        <translation>Das Gitter wird geprüft und die Lösung berechnet...<byte value="xd"/>
Bitte warten...</translation>
    </message>
    <message>
        <source>Soluzione non trovata! Potrebbe essere troppo difficile oppure avere soluzioni multiple...</source>
        <translation>Keine Lösung gefunden! Das Rätsel ist vielleicht zu schwer oder hat mehrere Lösungen...</translation>
    </message>
    <message>
        <source>Menù principale</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Nuova partita</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Inserisci schema</source>
        <translation>Rätsel eingeben</translation>
    </message>
    <message>
        <source>Carica partita</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Crediti</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Gestione partita</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Colora numeri</source>
        <translation>Zahlen färben</translation>
    </message>
    <message>
        <source>Mostra soluzione</source>
        <translation>Lösung zeigen</translation>
    </message>
    <message>
        <source>Suggerimento</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Resetta</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Salva partita</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Controlla</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Esci dalla partita</source>
        <translation>Spiel verlassen</translation>
    </message>
    <message>
        <source>Nuovo schema</source>
        <translation>Neues Rätsel</translation>
    </message>
    <message>
        <source>Usa schema</source>
        <translation>Rätsel verwenden</translation>
    </message>
    <message>
        <source>Torna al menù</source>
        <translation>Zurück zum Menü</translation>
    </message>
    <message>
        <source>Creazione gioco in corso...<byte value="xd"/>
Attendere prego...</source>
        <translation>Spiel wird erstellt...<byte value="xd"/>
Bitte warten...</translation>
    </message>
    <message>
        <source>Riprendere la partita interrotta?</source>
        <translation>Unterbrochene Partie fortsetzen?</translation>
    </message>
    <message>
        <source>Partita salvata</source>
        <translation>Spiel gespeichert</translation>
    </message>
    <message>
        <source>Salvare la partita?</source>
        <translation>Spiel speichern?</translation>
    </message>
    <message>
        <source>Il record non è stato salvato.</source>
        <translation>Der Rekord wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Azzerare le statistiche?<byte value="xd"/>
I migliori tempi restano.</source>
        <translation>Statistik zurücksetzen?<byte value="xd"/>
Die Bestzeiten bleiben.</translation>
    </message>
    <message>
        <source>Partita in corso</source>
        <translation>Laufende Partie</translation>
    </message>
    <message>
        <source>Stampa...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Esporta PDF...</source>
        <translation>PDF exportieren...</translation>
    </message>
    <message>
        <source>La lingua scelta vale dal prossimo avvio del gioco.</source>
        <translation>Die gewählte Sprache gilt ab dem nächsten Start des Spiels.</translation>
    </message>
</context>
<context>
    <name>numerella::GridPanel</name>
    <message>
        <source>Griglia</source>
        <translation>Gitter</translation>
    </message>
</context>
<context>
    <name>numerella::LanguagePanel</name>
    <message>
        <source>Lingua</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>La lingua del gioco: la scelta vale dal prossimo avvio</source>
        <translation>Die Sprache des Spiels: die Wahl gilt ab dem nächsten Start</translation>
    </message>
    <message>
        <source>Come il sistema</source>
        <translation>Wie das System</translation>
    </message>
</context>
<context>
    <name>numerella::MessagePanel</name>
    <message>
        <source>Messaggio:</source>
        <translation>Nachricht:</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>numerella::NewGameOptionsPanel</name>
    <message>
        <source>Opzioni per la creazione di una nuova partita</source>
        <translation>Optionen für ein neues Spiel</translation>
    </message>
    <message>
        <source>Scegli la difficoltà</source>
        <translation>Schwierigkeit wählen</translation>
    </message>
    <message>
        <source>Crea!</source>
        <translation>Los!</translation>
    </message>
    <message>
        <source>Miglior tempo: %1</source>
        <translation>Bestzeit: %1</translation>
    </message>
    <message>
        <source>Miglior tempo %1: %2</source>
        <translation>Bestzeit für %1: %2</translation>
    </message>
    <message>
        <source>Una sola soluzione</source>
        <translation>Nur eine Lösung</translation>
    </message>
    <message>
        <source>Ogni nuova partita avrà una sola soluzione, e uno schema inserito sarà accettato solo se ne ha una sola</source>
        <translation>Jedes neue Spiel hat genau eine Lösung, und ein eingegebenes Rätsel wird nur angenommen, wenn es genau eine hat</translation>
    </message>
    <message>
        <source>Schema simmetrico</source>
        <translation>Symmetrisches Muster</translation>
    </message>
    <message>
        <source>I numeri dati di ogni nuova partita formano un disegno simmetrico rispetto al centro della griglia</source>
        <translation>Die vorgegebenen Zahlen jedes neuen Spiels bilden ein Muster, das zur Mitte des Gitters symmetrisch ist</translation>
    </message>
    <message>
        <source>Statistiche</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Partite iniziate e risolte, tempi e serie di ogni livello</source>
        <translation>Begonnene und gelöste Partien, Zeiten und Serien jeder Schwierigkeitsstufe</translation>
    </message>
    <message>
        <source>Riprendi la partita interrotta</source>
        <translation>Unterbrochene Partie fortsetzen</translation>
    </message>
    <message>
        <source>La partita in corso è conservata e, al prossimo avvio, viene proposta di nuovo</source>
        <translation>Die laufende Partie wird aufbewahrt und beim nächsten Start wieder angeboten</translation>
    </message>
</context>
<context>
    <name>numerella::NumberPad</name>
    <message>
        <source>Numeri</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Vuoto</source>
        <translation>Leer</translation>
    </message>
</context>
<context>
    <name>numerella::PadButton</name>
    <message>
        <source>Completo</source>
        <translation>Vollständig</translation>
    </message>
    <message>
        <source>Ne mancano %1</source>
        <translation>Noch %1 zu setzen</translation>
    </message>
</context>
<context>
    <name>numerella::PauseCover</name>
    <message>
        <source>Pausa</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Premi P o fai clic per riprendere</source>
        <translation>Drücke P oder klicke, um weiterzuspielen</translation>
    </message>
</context>
<context>
    <name>numerella::PrintButton</name>
    <message>
        <source>Stampa</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Stampa o esporta in PDF (Ctrl+P)</source>
        <translation>Drucken oder als PDF exportieren (Strg+P)</translation>
    </message>
</context>
<context>
    <name>numerella::PrintOptionsDialog</name>
    <message>
        <source>Stampa</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Anteprima...</source>
        <translation>Vorschau...</translation>
    </message>
    <message>
        <source>Esporta PDF...</source>
        <translation>PDF exportieren...</translation>
    </message>
    <message>
        <source>Stampa...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cosa stampare</source>
        <translation>Was drucken</translation>
    </message>
    <message>
        <source>La partita in corso</source>
        <translation>Die laufende Partie</translation>
    </message>
    <message>
        <source>Con i numeri inseriti</source>
        <translation>Mit den eingetragenen Zahlen</translation>
    </message>
    <message>
        <source>Nuovi schemi</source>
        <translation>Neue Rätsel</translation>
    </message>
    <message>
        <source>Una sola soluzione</source>
        <translation>Nur eine Lösung</translation>
    </message>
    <message>
        <source>Livello:</source>
        <translation>Schwierigkeit:</translation>
    </message>
    <message>
        <source>Schemi per pagina:</source>
        <translation>Rätsel pro Seite:</translation>
    </message>
    <message>
        <source>Pagine:</source>
        <translation>Seiten:</translation>
    </message>
    <message>
        <source>Con le soluzioni in fondo</source>
        <translation>Mit den Lösungen am Ende</translation>
    </message>
    <message>
        <source>Schemi in tutto: %1</source>
        <translation>Rätsel insgesamt: %1</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Creazione degli schemi in corso: %1 di %2...</source>
        <translation>Rätsel werden erstellt: %1 von %2...</translation>
    </message>
</context>
<context>
    <name>numerella::StatisticsPanel</name>
    <message>
        <source>Statistiche</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Azzera</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Riporta a zero i conteggi e le serie di ogni livello</source>
        <translation>Setzt die Zählungen und Serien jeder Schwierigkeitsstufe auf null zurück</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Partite iniziate</source>
        <translation>Begonnene Partien</translation>
    </message>
    <message>
        <source>Risolte</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Risolte senza aiuti</source>
        <translation>Ohne Hilfe gelöst</translation>
    </message>
    <message>
        <source>Miglior tempo</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>Tempo medio</source>
        <translation>Durchschnittszeit</translation>
    </message>
    <message>
        <source>Serie attuale</source>
        <translation>Aktuelle Serie</translation>
    </message>
    <message>
        <source>Serie più lunga</source>
        <translation>Längste Serie</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
</context>
</TS>
