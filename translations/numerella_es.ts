<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="it">
<context>
    <name>Check</name>
    <message>
        <source>Complimenti! Nuovo record: hai trovato la soluzione corretta in %1!!!<byte value="xd"/>
Torno al menù principale?</source>
        <translation>¡Enhorabuena! Nuevo récord: has encontrado la solución correcta en %1!!!<byte value="xd"/>
¿Volver al menú principal?</translation>
    </message>
    <message>
        <source>Complimenti! Hai trovato la soluzione corretta in %1!!!<byte value="xd"/>
Torno al menù principale?</source>
        <translation>¡Enhorabuena! Has encontrado la solución correcta en %1!!!<byte value="xd"/>
¿Volver al menú principal?</translation>
    </message>
    <message>
        <source>Complimenti! Hai trovato la soluzione corretta!!!<byte value="xd"/>
Torno al menù principale?</source>
        <translation>¡Enhorabuena! ¡Has encontrado la solución correcta!!!<byte value="xd"/>
¿Volver al menú principal?</translation>
    </message>
    <message>
        <source>Errori finora: %1; caselle ancora vuote: %2</source>
        <translation>Errores hasta ahora: %1; casillas aún vacías: %2</translation>
    </message>
    <message>
        <source>Nessun errore finora: manca 1 casella</source>
        <translation>Ningún error hasta ahora: falta 1 casilla</translation>
    </message>
    <message>
        <source>Nessun errore finora: mancano %1 caselle</source>
        <translation>Ningún error hasta ahora: faltan %1 casillas</translation>
    </message>
    <message>
        <source>La griglia è piena, ma le caselle sbagliate sono %1.<byte value="xd"/>
Le segno in colore?</source>
        <translation>La cuadrícula está llena, pero hay %1 casillas incorrectas.<byte value="xd"/>
¿Las marco en color?</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>Buon divertimento!</source>
        <translation>¡Que te diviertas!</translation>
    </message>
    <message>
        <source>Il Sudoku da giocare con la testa</source>
        <translation>El Sudoku que se juega con la cabeza</translation>
    </message>
</context>
<context>
    <name>GameKeeper</name>
    <message>
        <source>La partita in corso non può essere conservata: </source>
        <translation>La partida en curso no se puede conservar: </translation>
    </message>
    <message>
        <source>La partita interrotta era danneggiata ed è stata messa da parte.</source>
        <translation>La partida interrumpida estaba dañada y se ha apartado.</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Nessun aiuto disponibile!</source>
        <translation>¡No hay ayuda disponible!</translation>
    </message>
    <message>
        <source>La casella di riga %1 colonna %2 contiene un errore<byte value="xd"/>
Lo cancello?</source>
        <translation>La casilla de la fila %1, columna %2 contiene un error<byte value="xd"/>
¿La borro?</translation>
    </message>
    <message>
        <source>Nessun aiuto disponibile!<byte value="xd"/>
Vuoi che scriva il numero di una casella?</source>
        <translation>¡No hay ayuda disponible!<byte value="xd"/>
¿Quieres que escriba el número de una casilla?</translation>
    </message>
    <message>
        <source>riga %1 colonna %2</source>
        <translation>fila %1 columna %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 o %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1 e %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>l&apos;%1</source>
        <translation>el %1</translation>
    </message>
    <message>
        <source>il %1</source>
        <translation>el %1</translation>
    </message>
    <message>
        <source>Nella riga %1</source>
        <translation>En la fila %1</translation>
    </message>
    <message>
        <source>nella riga %1</source>
        <translation>en la fila %1</translation>
    </message>
    <message>
        <source>Nella colonna %1</source>
        <translation>En la columna %1</translation>
    </message>
    <message>
        <source>nella colonna %1</source>
        <translation>en la columna %1</translation>
    </message>
    <message>
        <source>Nel blocco %1</source>
        <translation>En el bloque %1</translation>
    </message>
    <message>
        <source>nel blocco %1</source>
        <translation>en el bloque %1</translation>
    </message>
    <message>
        <source>dal resto della riga %1</source>
        <translation>del resto de la fila %1</translation>
    </message>
    <message>
        <source>dal resto della colonna %1</source>
        <translation>del resto de la columna %1</translation>
    </message>
    <message>
        <source>dal resto del blocco %1</source>
        <translation>del resto del bloque %1</translation>
    </message>
    <message>
        <source>ora può essere solo %1</source>
        <translation>ahora solo puede ser %1</translation>
    </message>
    <message>
        <source>ora può essere %1</source>
        <translation>ahora puede ser %1</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Scrivo il numero?</source>
        <translation><byte value="xd"/>
¿Escribo el número?</translation>
    </message>
    <message>
        <source>Singolo nudo. </source>
        <translation>Solitario desnudo. </translation>
    </message>
    <message>
        <source>Nella riga, nella colonna e nel blocco di %1 ci sono già %2</source>
        <translation>En la fila, la columna y el bloque de %1 ya hay %2</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>%1 è escluso da un passo precedente</source>
        <translation>%1 quedó descartado en un paso anterior</translation>
    </message>
    <message>
        <source>%1 sono esclusi da passi precedenti</source>
        <translation>%1 quedaron descartados en pasos anteriores</translation>
    </message>
    <message>
        <source>: il numero da mettere nella casella è %1</source>
        <translation>: el número que va en la casilla es %1</translation>
    </message>
    <message>
        <source>Singolo nascosto. %1 %2 può stare solo in %3</source>
        <translation>Solitario oculto. %1, %2 solo puede ir en %3</translation>
    </message>
    <message>
        <source>: le altre caselle vedono %1 di %2</source>
        <translation>: las otras casillas ven %1 de %2</translation>
    </message>
    <message>
        <source>; in %1 era già escluso da un passo precedente</source>
        <translation>; en %1 ya lo había descartado un paso anterior</translation>
    </message>
    <message>
        <source>%1 da %2, che %3</source>
        <translation>%1 de %2, que %3</translation>
    </message>
    <message>
        <source>%1 %2, e %3 %4</source>
        <translation>%1 %2, y %3 %4</translation>
    </message>
    <message>
        <source>si toglie %1</source>
        <translation>se descarta %1</translation>
    </message>
    <message>
        <source>Candidati bloccati. %1 %2 può stare solo %3: %4</source>
        <translation>Candidatos bloqueados. %1, %2 solo puede ir %3: %4</translation>
    </message>
    <message>
        <source>si tolgono %1</source>
        <translation>se descartan los números %1</translation>
    </message>
    <message>
        <source>Coppia nuda. %1 le caselle di %2 possono essere solo %3: %4</source>
        <translation>Pareja desnuda. %1, las casillas de %2 solo pueden ser %3: %4</translation>
    </message>
    <message>
        <source>Tentativi. La casella di %1 può essere %2, e con ognuno di questi numeri %3 diventa %4.</source>
        <translation>Prueba y error. La casilla de %1 puede ser %2, y con cualquiera de estos números %3 resulta ser %4.</translation>
    </message>
    <message>
        <source>la casella di %1 resterebbe senza numeri possibili</source>
        <translation>la casilla de %1 se quedaría sin números posibles</translation>
    </message>
    <message>
        <source>%1 non resterebbe posto per %2</source>
        <translation>%1 no quedaría sitio para %2</translation>
    </message>
    <message>
        <source> Se in %1 ci fosse %2, %3: quindi %1 non è %2.</source>
        <translation> Si en %1 hubiera un %2, %3: por tanto, %1 no puede ser %2.</translation>
    </message>
    <message>
        <source> Anche con %1 si arriva a una contraddizione.</source>
        <translation> También con %1 se llega a una contradicción.</translation>
    </message>
    <message>
        <source>le resta un solo numero possibile (singolo nudo)</source>
        <translation>solo le queda un número posible (solitario desnudo)</translation>
    </message>
    <message>
        <source>%1 c&apos;è un numero che può stare solo lì (singolo nascosto)</source>
        <translation>%1 hay un número que solo puede ir ahí (solitario oculto)</translation>
    </message>
    <message>
        <source>un numero che %1 può stare solo %2 non può stare qui (candidati bloccati)</source>
        <translation>un número que %1 solo puede ir %2 no puede ir aquí (candidatos bloqueados)</translation>
    </message>
    <message>
        <source>%1 due caselle si dividono due numeri, che qui non possono stare (coppia nuda)</source>
        <translation>%1 dos casillas se reparten dos números, que no pueden ir aquí (pareja desnuda)</translation>
    </message>
    <message>
        <source>provando i numeri possibili di %1 si trova il suo (tentativi)</source>
        <translation>probando los números posibles de %1 se deduce el de esta casilla (prueba y error)</translation>
    </message>
    <message>
        <source>Guarda la casella di %1: %2.<byte value="xd"/>
Premi di nuovo Suggerimento per saperne di più.</source>
        <translation>Fíjate en la casilla de %1: %2.<byte value="xd"/>
Pulsa Pista otra vez para saber más.</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Facile</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Moderato</source>
        <translation>Moderado</translation>
    </message>
    <message>
        <source>Difficile</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Molto difficile!!!</source>
        <translation>¡¡¡Muy difícil!!!</translation>
    </message>
    <message>
        <source>Schema personale</source>
        <translation>Sudoku propio</translation>
    </message>
</context>
<context>
    <name>OwnPuzzle</name>
    <message>
        <source>Il %1 è ripetuto nella riga %2</source>
        <translation>El %1 está repetido en la fila %2</translation>
    </message>
    <message>
        <source>Il %1 è ripetuto nella colonna %2</source>
        <translation>El %1 está repetido en la columna %2</translation>
    </message>
    <message>
        <source>Il %1 è ripetuto nel riquadro %2</source>
        <translation>El %1 está repetido en el bloque %2</translation>
    </message>
    <message>
        <source>Lo schema ha meno di 17 numeri: non può avere una sola soluzione</source>
        <translation>El sudoku tiene menos de 17 números: no puede tener una sola solución</translation>
    </message>
    <message>
        <source>Lo schema non ha soluzione: nessuna griglia completa rispetta questi numeri</source>
        <translation>El sudoku no tiene solución: ninguna cuadrícula completa respeta estos números</translation>
    </message>
    <message>
        <source>Lo schema ha più di una soluzione</source>
        <translation>El sudoku tiene más de una solución</translation>
    </message>
    <message>
        <source>Schema accettato: ha più di una soluzione</source>
        <translation>Sudoku aceptado: tiene más de una solución</translation>
    </message>
</context>
<context>
    <name>PlayerSettings</name>
    <message>
        <source>Il file delle impostazioni %1 non era un file normale ed è stato messo da parte: valgono le impostazioni iniziali.</source>
        <translation>El archivo de configuración %1 no era un archivo normal y se ha apartado: se aplica la configuración inicial.</translation>
    </message>
    <message>
        <source>Le impostazioni non possono essere salvate: valgono solo fino alla chiusura del gioco.</source>
        <translation>La configuración no se puede guardar: solo durará hasta que se cierre el juego.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Stampa</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Anteprima di stampa</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Esporta PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>Documenti PDF (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Non è stato possibile creare gli schemi.</source>
        <translation>No se han podido crear los sudokus.</translation>
    </message>
    <message>
        <source>La stampa non è riuscita.</source>
        <translation>No se ha podido imprimir.</translation>
    </message>
    <message>
        <source>PDF salvato in %1</source>
        <translation>PDF guardado en %1</translation>
    </message>
    <message>
        <source>Non è stato possibile scrivere %1: %2</source>
        <translation>No se ha podido escribir %1: %2</translation>
    </message>
    <message>
        <source>Numerella - pagina %1 di %2</source>
        <translation>Numerella - página %1 de %2</translation>
    </message>
    <message>
        <source>Soluzioni</source>
        <translation>Soluciones</translation>
    </message>
    <message>
        <source>Schemi di Numerella</source>
        <translation>Sudokus de Numerella</translation>
    </message>
</context>
<context>
    <name>PuzzleText</name>
    <message>
        <source>Il byte 0x%1</source>
        <translation>El byte 0x%1</translation>
    </message>
    <message>
        <source>Il carattere invisibile U+%1</source>
        <translation>El carácter invisible U+%1</translation>
    </message>
    <message>
        <source>Il carattere «%1»</source>
        <translation>El carácter «%1»</translation>
    </message>
    <message>
        <source>Il testo non contiene uno schema</source>
        <translation>El texto no contiene ningún sudoku</translation>
    </message>
    <message>
        <source>Il testo è troppo lungo per essere uno schema</source>
        <translation>El texto es demasiado largo para ser un sudoku</translation>
    </message>
    <message>
        <source>Lo schema ha troppo poche caselle: %1 invece di %2</source>
        <translation>El sudoku tiene demasiado pocas casillas: %1 en lugar de %2</translation>
    </message>
    <message>
        <source>Lo schema ha troppe caselle: %1 invece di %2</source>
        <translation>El sudoku tiene demasiadas casillas: %1 en lugar de %2</translation>
    </message>
    <message>
        <source>%1 in posizione %2 non è una cifra</source>
        <translation>%1 en la posición %2 no es una cifra</translation>
    </message>
    <message>
        <source>%1 alla riga %2, posizione %3, non è una cifra</source>
        <translation>%1 en la línea %2, posición %3, no es una cifra</translation>
    </message>
    <message>
        <source>Il file «%1» non esiste</source>
        <translation>El archivo «%1» no existe</translation>
    </message>
    <message>
        <source>Il file «%1» non si può leggere</source>
        <translation>El archivo «%1» no se puede leer</translation>
    </message>
    <message>
        <source>«%1» non è un file</source>
        <translation>«%1» no es un archivo</translation>
    </message>
    <message>
        <source>Il file «%1» è troppo grande per essere uno schema</source>
        <translation>El archivo «%1» es demasiado grande para ser un sudoku</translation>
    </message>
    <message>
        <source>Il file contiene %1 schemi: è aperto il primo</source>
        <translation>El archivo contiene %1 sudokus: se ha abierto el primero</translation>
    </message>
    <message>
        <source>Il testo contiene %1 schemi: è aperto il primo</source>
        <translation>El texto contiene %1 sudokus: se ha abierto el primero</translation>
    </message>
    <message>
        <source>È aperto lo schema della prima riga</source>
        <translation>Se ha abierto el sudoku de la primera línea</translation>
    </message>
    <message>
        <source>Righe che non sono uno schema: %1</source>
        <translation>Líneas que no son un sudoku: %1</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>La partita salvata è danneggiata e non può essere caricata.</source>
        <translation>La partida guardada está dañada y no se puede cargar.</translation>
    </message>
    <message>
        <source>Nessuna partita salvata.</source>
        <translation>No hay ninguna partida guardada.</translation>
    </message>
    <message>
        <source>la cartella %1 non è scrivibile.</source>
        <translation>la carpeta %1 no admite escritura.</translation>
    </message>
    <message>
        <source>il file %1 è protetto e non può essere sostituito.</source>
        <translation>el archivo %1 está protegido y no se puede sustituir.</translation>
    </message>
    <message>
        <source>la cartella %1 non è accessibile.</source>
        <translation>no se puede acceder a la carpeta %1.</translation>
    </message>
    <message>
        <source>mancano i permessi per leggere il file %1.</source>
        <translation>falta el permiso para leer el archivo %1.</translation>
    </message>
    <message>
        <source>la cartella %1 si trova su un disco di sola lettura.</source>
        <translation>la carpeta %1 está en un disco de solo lectura.</translation>
    </message>
    <message>
        <source>il file %1 si trova su un disco di sola lettura.</source>
        <translation>el archivo %1 está en un disco de solo lectura.</translation>
    </message>
    <message>
        <source>lo spazio sul disco non è sufficiente nella cartella %1.</source>
        <translation>no hay suficiente espacio en disco en la carpeta %1.</translation>
    </message>
    <message>
        <source>lo spazio sul disco non è sufficiente per il file %1.</source>
        <translation>no hay suficiente espacio en disco para el archivo %1.</translation>
    </message>
    <message>
        <source>la cartella %1 non esiste.</source>
        <translation>la carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>il file %1 non esiste.</source>
        <translation>el archivo %1 no existe.</translation>
    </message>
    <message>
        <source>il percorso della cartella %1 contiene un file al posto di una cartella.</source>
        <translation>la ruta de la carpeta %1 contiene un archivo en lugar de una carpeta.</translation>
    </message>
    <message>
        <source>il percorso del file %1 contiene un file al posto di una cartella.</source>
        <translation>la ruta del archivo %1 contiene un archivo en lugar de una carpeta.</translation>
    </message>
    <message>
        <source>non è stato possibile creare un file temporaneo nella cartella %1.</source>
        <translation>no se ha podido crear un archivo temporal en la carpeta %1.</translation>
    </message>
    <message>
        <source>al posto del file %1 c&apos;è una cartella.</source>
        <translation>hay una carpeta en lugar del archivo %1.</translation>
    </message>
    <message>
        <source>il disco ha dato un errore di lettura o scrittura nella cartella %1.</source>
        <translation>el disco ha dado un error de lectura o escritura en la carpeta %1.</translation>
    </message>
    <message>
        <source>il disco ha dato un errore di lettura o scrittura sul file %1.</source>
        <translation>el disco ha dado un error de lectura o escritura en el archivo %1.</translation>
    </message>
    <message>
        <source>il percorso della cartella %1 è troppo lungo.</source>
        <translation>la ruta de la carpeta %1 es demasiado larga.</translation>
    </message>
    <message>
        <source>il percorso del file %1 è troppo lungo.</source>
        <translation>la ruta del archivo %1 es demasiado larga.</translation>
    </message>
    <message>
        <source>il percorso della cartella %1 passa per troppi collegamenti simbolici.</source>
        <translation>la ruta de la carpeta %1 pasa por demasiados enlaces simbólicos.</translation>
    </message>
    <message>
        <source>il percorso del file %1 passa per troppi collegamenti simbolici.</source>
        <translation>la ruta del archivo %1 pasa por demasiados enlaces simbólicos.</translation>
    </message>
    <message>
        <source>ci sono troppi file aperti per accedere alla cartella %1.</source>
        <translation>hay demasiados archivos abiertos para acceder a la carpeta %1.</translation>
    </message>
    <message>
        <source>ci sono troppi file aperti per accedere al file %1.</source>
        <translation>hay demasiados archivos abiertos para acceder al archivo %1.</translation>
    </message>
    <message>
        <source>la memoria non è sufficiente per accedere alla cartella %1.</source>
        <translation>no hay memoria suficiente para acceder a la carpeta %1.</translation>
    </message>
    <message>
        <source>la memoria non è sufficiente per accedere al file %1.</source>
        <translation>no hay memoria suficiente para acceder al archivo %1.</translation>
    </message>
    <message>
        <source>la cartella %1 è in uso dal sistema.</source>
        <translation>la carpeta %1 está en uso por el sistema.</translation>
    </message>
    <message>
        <source>il file %1 è in uso dal sistema.</source>
        <translation>el archivo %1 está en uso por el sistema.</translation>
    </message>
    <message>
        <source>la cartella %1 è in uso da un programma in esecuzione.</source>
        <translation>la carpeta %1 está en uso por un programa en ejecución.</translation>
    </message>
    <message>
        <source>il file %1 è in uso da un programma in esecuzione.</source>
        <translation>el archivo %1 está en uso por un programa en ejecución.</translation>
    </message>
    <message>
        <source>il disco non accetta un file nella cartella %1.</source>
        <translation>el disco no acepta un archivo en la carpeta %1.</translation>
    </message>
    <message>
        <source>il disco non accetta il file %1.</source>
        <translation>el disco no acepta el archivo %1.</translation>
    </message>
    <message>
        <source>errore imprevisto del sistema nella cartella %1.</source>
        <translation>error inesperado del sistema en la carpeta %1.</translation>
    </message>
    <message>
        <source>errore imprevisto del sistema sul file %1.</source>
        <translation>error inesperado del sistema en el archivo %1.</translation>
    </message>
    <message>
        <source>Impossibile salvare la partita: </source>
        <translation>No se puede guardar la partida: </translation>
    </message>
    <message>
        <source>Impossibile leggere la partita salvata: </source>
        <translation>No se puede leer la partida guardada: </translation>
    </message>
    <message>
        <source>La partita salvata non viene caricata: %1 è un collegamento a un altro file.</source>
        <translation>La partida guardada no se carga: %1 es un enlace a otro archivo.</translation>
    </message>
    <message>
        <source>La partita salvata non può essere caricata: al posto del file %1 c&apos;è una cartella.</source>
        <translation>La partida guardada no se puede cargar: hay una carpeta en lugar del archivo %1.</translation>
    </message>
    <message>
        <source>La partita salvata non può essere caricata: %1 non è un file normale.</source>
        <translation>La partida guardada no se puede cargar: %1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>Impossibile salvare la partita: i dati della partita non sono validi.</source>
        <translation>No se puede guardar la partida: los datos de la partida no son válidos.</translation>
    </message>
    <message>
        <source>La partita è stata salvata, ma senza le note e il tempo: </source>
        <translation>La partida se ha guardado, pero sin las notas ni el tiempo: </translation>
    </message>
    <message>
        <source>Impossibile salvare il record: </source>
        <translation>No se puede guardar el récord: </translation>
    </message>
</context>
<context>
    <name>StatisticsFile</name>
    <message>
        <source>Le statistiche non possono essere salvate: </source>
        <translation>Las estadísticas no se pueden guardar: </translation>
    </message>
    <message>
        <source>Le statistiche erano danneggiate: sono state messe da parte e ricominciano da zero.</source>
        <translation>Las estadísticas estaban dañadas: se han apartado y empiezan de nuevo desde cero.</translation>
    </message>
</context>
<context>
    <name>numerella::AidsPanel</name>
    <message>
        <source>Aiuti</source>
        <translation>Ayudas</translation>
    </message>
    <message>
        <source>Pulisci le note</source>
        <translation>Limpiar las notas</translation>
    </message>
    <message>
        <source>Una cifra inserita sparisce dalle note della sua riga, colonna e riquadro</source>
        <translation>Una cifra escrita desaparece de las notas de su fila, columna y bloque</translation>
    </message>
    <message>
        <source>Segna i conflitti</source>
        <translation>Marcar conflictos</translation>
    </message>
    <message>
        <source>Segna in rosso le cifre ripetute nella stessa riga, colonna o riquadro</source>
        <translation>Marca en rojo las cifras repetidas en la misma fila, columna o bloque</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Modalità note: una cifra scritta o scelta sul tastierino diventa una nota (N; Maiusc+cifra scrive una nota in ogni modalità)</source>
        <translation>Modo notas: una cifra tecleada o elegida en el teclado numérico se convierte en nota (N; Mayús+cifra escribe una nota en cualquier modo)</translation>
    </message>
    <message>
        <source>Modalità note</source>
        <translation>Modo notas</translation>
    </message>
    <message>
        <source>Candidati</source>
        <translation>Rellenar</translation>
    </message>
    <message>
        <source>Scrive nelle note di ogni casella vuota le cifre che mancano nella sua riga, colonna e riquadro (Ctrl+K)</source>
        <translation>Escribe en las notas de cada casilla vacía las cifras que faltan en su fila, columna y bloque (Ctrl+K)</translation>
    </message>
</context>
<context>
    <name>numerella::AppearancePanel</name>
    <message>
        <source>Aspetto</source>
        <translation>Aspecto</translation>
    </message>
    <message>
        <source>I colori della finestra: chiari, scuri o come quelli del desktop</source>
        <translation>Los colores de la ventana: claros, oscuros o como los del escritorio</translation>
    </message>
    <message>
        <source>Chiaro</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Scuro</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Come il sistema</source>
        <translation>Como el sistema</translation>
    </message>
</context>
<context>
    <name>numerella::CellBox</name>
    <message>
        <source>Riga %1, colonna %2</source>
        <translation>Fila %1, columna %2</translation>
    </message>
    <message>
        <source>, numero dato</source>
        <translation>, dado</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>notas: %1</translation>
    </message>
    <message>
        <source>in conflitto</source>
        <translation>en conflicto</translation>
    </message>
</context>
<context>
    <name>numerella::ClockPanel</name>
    <message>
        <source>Tempo di gioco</source>
        <translation>Tiempo de juego</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Tempo di gioco: %1</source>
        <translation>Tiempo de juego: %1</translation>
    </message>
    <message>
        <source>Riprendi</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Riprende la partita (P)</source>
        <translation>Reanuda la partida (P)</translation>
    </message>
    <message>
        <source>Ferma il tempo e copre la griglia (P)</source>
        <translation>Detiene el reloj y cubre la cuadrícula (P)</translation>
    </message>
    <message>
        <source>Nuovo record!</source>
        <translation>¡Nuevo récord!</translation>
    </message>
    <message>
        <source>Nessun record: aiuto usato</source>
        <translation>Sin récord: se usó ayuda</translation>
    </message>
</context>
<context>
    <name>numerella::CreditsPanel</name>
    <message>
        <source>Crediti...</source>
        <translation>Créditos...</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Versione %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>numerella::F_Principale</name>
    <message>
        <source>Sei sicuro di voler vedere la soluzione completa del puzzle?</source>
        <translation>¿Seguro que quieres ver la solución completa del sudoku?</translation>
    </message>
    <message>
        <source>Verranno cancellate tutte le caselle inserite dall&apos;utente.<byte value="xd"/>
Continuare?</source>
        <translation>Se borrarán todos los números que has escrito.<byte value="xd"/>
¿Continuar?</translation>
    </message>
    <message>
        <source>Il tuo salvataggio sarà sovrascritto a quello precedente!<byte value="xd"/>
Sicuro di voler salvare?</source>
        <translation>¡Tu partida guardada sustituirá a la anterior!<byte value="xd"/>
¿Seguro que quieres guardar?</translation>
    </message>
    <message>
        <source>Controllo della griglia e generazione della soluzione in corso...<byte value="xd"/>
Attendere prego...</source>
        <translation>Comprobando la cuadrícula y calculando la solución...<byte value="xd"/>
Espera, por favor...</translation>
    </message>
    <message>
        <source>Soluzione non trovata! Potrebbe essere troppo difficile oppure avere soluzioni multiple...</source>
        <translation>¡No se ha encontrado solución! Puede que el sudoku sea demasiado difícil o tenga varias soluciones...</translation>
    </message>
    <message>
        <source>Menù principale</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <source>Nuova partita</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Inserisci schema</source>
        <translation>Introducir sudoku</translation>
    </message>
    <message>
        <source>Carica partita</source>
        <translation>Cargar partida</translation>
    </message>
    <message>
        <source>Crediti</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Gestione partita</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Colora numeri</source>
        <translation>Colorear números</translation>
    </message>
    <message>
        <source>Mostra soluzione</source>
        <translation>Mostrar solución</translation>
    </message>
    <message>
        <source>Suggerimento</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Resetta</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Salva partita</source>
        <translation>Guardar partida</translation>
    </message>
    <message>
        <source>Controlla</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Esci dalla partita</source>
        <translation>Salir de la partida</translation>
    </message>
    <message>
        <source>Nuovo schema</source>
        <translation>Nuevo sudoku</translation>
    </message>
    <message>
        <source>Usa schema</source>
        <translation>Usar sudoku</translation>
    </message>
    <message>
        <source>Torna al menù</source>
        <translation>Volver al menú</translation>
    </message>
    <message>
        <source>Creazione gioco in corso...<byte value="xd"/>
Attendere prego...</source>
        <translation>Creando la partida...<byte value="xd"/>
Espera, por favor...</translation>
    </message>
    <message>
        <source>Riprendere la partita interrotta?</source>
        <translation>¿Reanudar la partida interrumpida?</translation>
    </message>
    <message>
        <source>Partita salvata</source>
        <translation>Partida guardada</translation>
    </message>
    <message>
        <source>Salvare la partita?</source>
        <translation>¿Guardar la partida?</translation>
    </message>
    <message>
        <source>Il record non è stato salvato.</source>
        <translation>No se ha podido guardar el récord.</translation>
    </message>
    <message>
        <source>Azzerare le statistiche?<byte value="xd"/>
I migliori tempi restano.</source>
        <translation>¿Reiniciar las estadísticas?<byte value="xd"/>
Los mejores tiempos se mantienen.</translation>
    </message>
    <message>
        <source>Partita in corso</source>
        <translation>Partida en curso</translation>
    </message>
    <message>
        <source>Stampa...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Esporta PDF...</source>
        <translation>Exportar PDF...</translation>
    </message>
    <message>
        <source>La lingua scelta vale dal prossimo avvio del gioco.</source>
        <translation>El idioma elegido se aplicará la próxima vez que se inicie el juego.</translation>
    </message>
</context>
<context>
    <name>numerella::GridPanel</name>
    <message>
        <source>Griglia</source>
        <translation>Cuadrícula</translation>
    </message>
</context>
<context>
    <name>numerella::LanguagePanel</name>
    <message>
        <source>Lingua</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>La lingua del gioco: la scelta vale dal prossimo avvio</source>
        <translation>El idioma del juego: la elección se aplica en el próximo inicio</translation>
    </message>
    <message>
        <source>Come il sistema</source>
        <translation>Como el sistema</translation>
    </message>
</context>
<context>
    <name>numerella::MessagePanel</name>
    <message>
        <source>Messaggio:</source>
        <translation>Mensaje:</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>numerella::NewGameOptionsPanel</name>
    <message>
        <source>Opzioni per la creazione di una nuova partita</source>
        <translation>Opciones para una nueva partida</translation>
    </message>
    <message>
        <source>Scegli la difficoltà</source>
        <translation>Elige la dificultad</translation>
    </message>
    <message>
        <source>Crea!</source>
        <translation>¡Crear!</translation>
    </message>
    <message>
        <source>Miglior tempo: %1</source>
        <translation>Mejor tiempo: %1</translation>
    </message>
    <message>
        <source>Miglior tempo %1: %2</source>
        <translation>Mejor tiempo en %1: %2</translation>
    </message>
    <message>
        <source>Una sola soluzione</source>
        <translation>Una sola solución</translation>
    </message>
    <message>
        <source>Ogni nuova partita avrà una sola soluzione, e uno schema inserito sarà accettato solo se ne ha una sola</source>
        <translation>Cada partida nueva tendrá una sola solución, y un sudoku introducido solo se aceptará si tiene una sola</translation>
    </message>
    <message>
        <source>Schema simmetrico</source>
        <translation>Sudoku simétrico</translation>
    </message>
    <message>
        <source>I numeri dati di ogni nuova partita formano un disegno simmetrico rispetto al centro della griglia</source>
        <translation>Los números dados de cada partida nueva forman un dibujo simétrico respecto al centro de la cuadrícula</translation>
    </message>
    <message>
        <source>Statistiche</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Partite iniziate e risolte, tempi e serie di ogni livello</source>
        <translation>Partidas iniciadas y resueltas, tiempos y rachas de cada nivel</translation>
    </message>
    <message>
        <source>Riprendi la partita interrotta</source>
        <translation>Reanudar partida interrumpida</translation>
    </message>
    <message>
        <source>La partita in corso è conservata e, al prossimo avvio, viene proposta di nuovo</source>
        <translation>La partida en curso se conserva y se vuelve a ofrecer en el próximo inicio</translation>
    </message>
</context>
<context>
    <name>numerella::NumberPad</name>
    <message>
        <source>Numeri</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Vuoto</source>
        <translation>Vacío</translation>
    </message>
</context>
<context>
    <name>numerella::PadButton</name>
    <message>
        <source>Completo</source>
        <translation>Completo</translation>
    </message>
    <message>
        <source>Ne mancano %1</source>
        <translation>Por colocar: %1</translation>
    </message>
</context>
<context>
    <name>numerella::PauseCover</name>
    <message>
        <source>Pausa</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Premi P o fai clic per riprendere</source>
        <translation>Pulsa P o haz clic para reanudar</translation>
    </message>
</context>
<context>
    <name>numerella::PrintButton</name>
    <message>
        <source>Stampa</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Stampa o esporta in PDF (Ctrl+P)</source>
        <translation>Imprime o exporta a PDF (Ctrl+P)</translation>
    </message>
</context>
<context>
    <name>numerella::PrintOptionsDialog</name>
    <message>
        <source>Stampa</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Anteprima...</source>
        <translation>Vista previa...</translation>
    </message>
    <message>
        <source>Esporta PDF...</source>
        <translation>Exportar PDF...</translation>
    </message>
    <message>
        <source>Stampa...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cosa stampare</source>
        <translation>Qué imprimir</translation>
    </message>
    <message>
        <source>La partita in corso</source>
        <translation>La partida en curso</translation>
    </message>
    <message>
        <source>Con i numeri inseriti</source>
        <translation>Con los números escritos</translation>
    </message>
    <message>
        <source>Nuovi schemi</source>
        <translation>Nuevos sudokus</translation>
    </message>
    <message>
        <source>Una sola soluzione</source>
        <translation>Una sola solución</translation>
    </message>
    <message>
        <source>Livello:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>Schemi per pagina:</source>
        <translation>Sudokus por página:</translation>
    </message>
    <message>
        <source>Pagine:</source>
        <translation>Páginas:</translation>
    </message>
    <message>
        <source>Con le soluzioni in fondo</source>
        <translation>Con las soluciones al final</translation>
    </message>
    <message>
        <source>Schemi in tutto: %1</source>
        <translation>Sudokus en total: %1</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Creazione degli schemi in corso: %1 di %2...</source>
        <translation>Creando los sudokus: %1 de %2...</translation>
    </message>
</context>
<context>
    <name>numerella::StatisticsPanel</name>
    <message>
        <source>Statistiche</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Azzera</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Riporta a zero i conteggi e le serie di ogni livello</source>
        <translation>Pone a cero los recuentos y las rachas de cada nivel</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Partite iniziate</source>
        <translation>Partidas iniciadas</translation>
    </message>
    <message>
        <source>Risolte</source>
        <translation>Resueltas</translation>
    </message>
    <message>
        <source>Risolte senza aiuti</source>
        <translation>Resueltas sin ayuda</translation>
    </message>
    <message>
        <source>Miglior tempo</source>
        <translation>Mejor tiempo</translation>
    </message>
    <message>
        <source>Tempo medio</source>
        <translation>Tiempo medio</translation>
    </message>
    <message>
        <source>Serie attuale</source>
        <translation>Racha actual</translation>
    </message>
    <message>
        <source>Serie più lunga</source>
        <translation>Racha más larga</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
</context>
</TS>
