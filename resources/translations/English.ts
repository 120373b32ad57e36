<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr_FR">
<context>
    <name>CAirMissionControls</name>
    <message>
        <source>T&amp;ype d&apos;avion</source>
        <translation>Aircraft t&amp;ype</translation>
    </message>
    <message>
        <source>&amp;Nom</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>Type de &amp;formation </source>
        <translation>&amp;Formation type </translation>
    </message>
    <message>
        <source>Nom&amp;bre</source>
        <translation>Num&amp;ber</translation>
    </message>
    <message>
        <source>Type de &amp;mission</source>
        <translation>&amp;Mission type</translation>
    </message>
    <message>
        <source>&amp;Alignement</source>
        <translation>&amp;Alignment</translation>
    </message>
    <message>
        <source>&amp;Emport</source>
        <translation>&amp;Loadout</translation>
    </message>
    <message>
        <source>&amp;La mission doit décoller de</source>
        <translation>&amp;Take off from</translation>
    </message>
    <message>
        <source>&amp;Position</source>
        <translation>&amp;Position</translation>
    </message>
    <message>
        <source>Cap &amp;initial (N = 0, E = 90, S = 180, O = 270)</source>
        <translation>Initial &amp;heading (N = 0, E = 90, S = 180, W = 270)</translation>
    </message>
    <message>
        <source>degrés</source>
        <translation>degrees</translation>
    </message>
    <message>
        <source>&amp;Vitesse initiale</source>
        <translation>Initial spee&amp;d</translation>
    </message>
    <message>
        <source>Nati&amp;on</source>
        <translation>Nati&amp;on</translation>
    </message>
    <message>
        <source>Plus d&apos;info&amp;rmations &gt;&gt;&gt;</source>
        <translation>Mo&amp;re information &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Informations additionelles</source>
        <translation>Additional information</translation>
    </message>
    <message>
        <source>Random C&amp;hance</source>
        <translation>Random &amp;chance</translation>
    </message>
    <message>
        <source>Ratin&amp;g for success</source>
        <translation>Rating for &amp;success</translation>
    </message>
    <message>
        <source>Apparaitre après une &amp;durée de</source>
        <translation>Appear aft&amp;er a delay of</translation>
    </message>
    <message>
        <source>Te&amp;xture</source>
        <translation>Te&amp;xture</translation>
    </message>
    <message>
        <source>E&amp;scadron</source>
        <translation>S&amp;quadron</translation>
    </message>
    <message>
        <source>Niveau d&apos;en&amp;trainement des pilotes</source>
        <translation>Pilot training le&amp;vel</translation>
    </message>
    <message>
        <source>Pourcentage m&amp;unitions</source>
        <translation>Ammunition percenta&amp;ge</translation>
    </message>
    <message>
        <source>Pourcentage &amp;carburant</source>
        <translation>F&amp;uel percentage</translation>
    </message>
    <message>
        <source>Num&amp;éro d&apos;avion</source>
        <translation>A&amp;ircraft number</translation>
    </message>
</context>
<context>
    <name>CDlgGetPath</name>
    <message>
        <source>Parcourir</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Dossiers</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ce dossier ne peut pas être lu.</source>
        <translation>This folder cannot be read.</translation>
    </message>
</context>
<context>
    <name>CFrameActions</name>
    <message>
        <source>&amp;Nouveau</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Nouvelle mission</source>
        <translation>New mission</translation>
    </message>
    <message>
        <source>&amp;Ouvrir...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>Ouvrir une mission</source>
        <translation>Open a mission</translation>
    </message>
    <message>
        <source>&amp;Enregistrer</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Enregistrer la mission</source>
        <translation>Save the mission</translation>
    </message>
    <message>
        <source>En&amp;registrer sous...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>Enregistrer la mission sous un autre nom</source>
        <translation>Save the mission under another name</translation>
    </message>
    <message>
        <source>Forum Bravo7</source>
        <translation>Bravo7 forum</translation>
    </message>
    <message>
        <source>Forum Delta9</source>
        <translation>Delta9 forum</translation>
    </message>
    <message>
        <source>Poster la mission sur un Forum</source>
        <translation>Post the mission to a forum</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Quitter le Cartaval</source>
        <translation>Quit Cartaval</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Copier</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>C&amp;oller</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Volet suivant</source>
        <translation>Next pane</translation>
    </message>
    <message>
        <source>Volet précédent</source>
        <translation>Previous pane</translation>
    </message>
    <message>
        <source>&amp;Barre d&apos;outils</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>Barre d&apos;é&amp;tat</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>&amp;Informations générales</source>
        <translation>&amp;General Information</translation>
    </message>
    <message>
        <source>Informations générales</source>
        <translation>General information</translation>
    </message>
    <message>
        <source>&amp;Météo</source>
        <translation>&amp;Weather</translation>
    </message>
    <message>
        <source>Informations météorologiques</source>
        <translation>Weather information</translation>
    </message>
    <message>
        <source>&amp;Carte du théâtre</source>
        <translation>Theater &amp;Map</translation>
    </message>
    <message>
        <source>Carte du théâtre d&apos;opérations</source>
        <translation>Map of the theater of operations</translation>
    </message>
    <message>
        <source>Cibles des missions &amp;aériennes</source>
        <translation>&amp;Air Mission Targets</translation>
    </message>
    <message>
        <source>Cibles des missions aériennes</source>
        <translation>Air mission targets</translation>
    </message>
    <message>
        <source>&amp;Langue...</source>
        <translation>&amp;Language...</translation>
    </message>
    <message>
        <source>&amp;Affichage...</source>
        <translation>&amp;Display...</translation>
    </message>
    <message>
        <source>&amp;Installations...</source>
        <translation>&amp;Installations...</translation>
    </message>
    <message>
        <source>&amp;Mises à jour...</source>
        <translation>&amp;Updates...</translation>
    </message>
    <message>
        <source>&amp;Unités de mesures...</source>
        <translation>Units of &amp;Measure...</translation>
    </message>
    <message>
        <source>&amp;A propos du Cartaval...</source>
        <translation>&amp;About Cartaval...</translation>
    </message>
    <message>
        <source>A propos du Cartaval</source>
        <translation>About Cartaval</translation>
    </message>
    <message>
        <source>Zoom Maximum</source>
        <translation>Maximum zoom</translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom 1:1</source>
        <translation>Zoom 1:1</translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Zoom Minimum</source>
        <translation>Minimum zoom</translation>
    </message>
    <message>
        <source>Nouvelle mission aérienne</source>
        <translation>New air mission</translation>
    </message>
    <message>
        <source>Nouvelle mission terrestre</source>
        <translation>New ground mission</translation>
    </message>
    <message>
        <source>Nouvelle mission navale</source>
        <translation>New naval mission</translation>
    </message>
    <message>
        <source>Supprimer la mission sélectionnée</source>
        <translation>Delete the selected mission</translation>
    </message>
    <message>
        <source>Ajouter plusieurs waypoints</source>
        <translation>Add several waypoints</translation>
    </message>
    <message>
        <source>Choisir les unités à afficher</source>
        <translation>Choose the units to show</translation>
    </message>
    <message>
        <source>Afficher les distances entre waypoints</source>
        <translation>Show the distances between waypoints</translation>
    </message>
    <message>
        <source>Afficher les durées de vol</source>
        <translation>Show the flight times</translation>
    </message>
    <message>
        <source>Afficher le nom des bases aériennes</source>
        <translation>Show the airbase names</translation>
    </message>
    <message>
        <source>&amp;Encyclopédie...</source>
        <translation>&amp;Encyclopedia...</translation>
    </message>
    <message>
        <source>Encyclopédie relative à l&apos;installation actuelle de AXW1</source>
        <translation>Encyclopedia of the current AXW1 installation</translation>
    </message>
    <message>
        <source>&amp;Imprimer...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Imprimer la vue active</source>
        <translation>Print the active view</translation>
    </message>
    <message>
        <source>Exporter vers le forum Bravo7</source>
        <translation>Export to the Bravo7 Forum</translation>
    </message>
    <message>
        <source>Exporter vers le forum Delta9</source>
        <translation>Export to the Delta9 Forum</translation>
    </message>
    <message>
        <source>Exporter vers le forum &amp;Bravo7...</source>
        <translation>Export to the &amp;Bravo7 Forum...</translation>
    </message>
    <message>
        <source>Exporter vers le forum &amp;Delta9...</source>
        <translation>Export to the &amp;Delta9 Forum...</translation>
    </message>
    <message>
        <source>Cou&amp;per</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>Forum &amp;Bravo7 (www.bravo7.example)</source>
        <translation>Forum &amp;Bravo7 (www.bravo7.example)</translation>
    </message>
    <message>
        <source>Forum &amp;Delta9 (www.delta9.example)</source>
        <translation>Forum &amp;Delta9 (www.delta9.example)</translation>
    </message>
    <message>
        <source>&amp;Rétablir</source>
        <translation>&amp;Redo</translation>
    </message>
</context>
<context>
    <name>CLeftView</name>
    <message>
        <source>&amp;Editer</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Localiser</source>
        <translation>&amp;Locate</translation>
    </message>
    <message>
        <source>&amp;Supprimer</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Visible</source>
        <translation>&amp;Visible</translation>
    </message>
    <message>
        <source>&amp;Informations</source>
        <translation>&amp;Information</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Missions (*.msn)</source>
        <translation>Missions (*.msn)</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edition</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Affichage</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Carte</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Installation de AXW1</source>
        <translation>AXW1 installation</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>&amp;Fichier récent</source>
        <translation>Recent &amp;Files</translation>
    </message>
    <message>
        <source>&amp;Outils</source>
        <translation>T&amp;ools</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
</context>
<context>
    <name>COptions</name>
    <message>
        <source>Les options n&apos;ont pas pu être enregistrées.</source>
        <translation>The options could not be saved.</translation>
    </message>
    <message>
        <source>Les modifications restent valables jusqu&apos;à la fermeture du programme.</source>
        <translation>The changes stay in effect until the program is closed.</translation>
    </message>
    <message>
        <source>Cartaval</source>
        <translation>Cartaval</translation>
    </message>
</context>
<context>
    <name>COrvaneApp</name>
    <message>
        <source>Editeur de missions pour AXW1 et QVL.</source>
        <translation>Mission editor for AXW1 and QVL.</translation>
    </message>
    <message>
        <source>Enregistre une image de la fenêtre principale dans FICHIER, puis quitte.</source>
        <translation>Saves a picture of the main window to FICHIER, then quits.</translation>
    </message>
    <message>
        <source>Mission (.msn) à ouvrir.</source>
        <translation>Mission (.msn) to open.</translation>
    </message>
    <message>
        <source>Une seule mission peut être ouverte.</source>
        <translation>Only one mission can be opened.</translation>
    </message>
</context>
<context>
    <name>COrvaneDlgAbout</name>
    <message>
        <source>A propos du Cartaval</source>
        <translation>About Cartaval</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>COrvaneDlgAircraftMission</name>
    <message>
        <source>Ajout d&apos;une mission aérienne</source>
        <translation>Add an Air Mission</translation>
    </message>
    <message>
        <source>Champ obligatoire : %1</source>
        <translation>Required field: %1</translation>
    </message>
</context>
<context>
    <name>COrvaneDlgChooseRunway</name>
    <message>
        <source>Définir l&apos;atterrissage</source>
        <translation>Set the landing</translation>
    </message>
    <message>
        <source>Aucune base ni porte-avions pour ce camp.</source>
        <translation>No airbase or carrier for this side.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>COrvaneDlgGroundMission</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Type d&apos;&amp;unité</source>
        <translation>&amp;Unit type</translation>
    </message>
    <message>
        <source>&amp;Nom</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Alignement</source>
        <translation>&amp;Side</translation>
    </message>
    <message>
        <source>Nom&amp;bre</source>
        <translation>Num&amp;ber</translation>
    </message>
    <message>
        <source>Type de &amp;formation</source>
        <translation>&amp;Formation type</translation>
    </message>
    <message>
        <source>&amp;Texture</source>
        <translation>&amp;Texture</translation>
    </message>
    <message>
        <source>Mission &amp;statique</source>
        <translation>Static &amp;mission</translation>
    </message>
    <message>
        <source>&amp;Position</source>
        <translation>&amp;Position</translation>
    </message>
    <message>
        <source>&amp;Cap initial (N = 0, E = 90, S = 180, O = 270)</source>
        <translation>Initial &amp;heading (N = 0, E = 90, S = 180, W = 270)</translation>
    </message>
    <message>
        <source>degrés</source>
        <translation>degrees</translation>
    </message>
    <message>
        <source>&amp;Vitesse initiale</source>
        <translation>Initial spee&amp;d</translation>
    </message>
    <message>
        <source>Champ obligatoire : %1</source>
        <translation>Required field: %1</translation>
    </message>
</context>
<context>
    <name>COrvaneDlgInstallation</name>
    <message>
        <source>Installations de AXW1</source>
        <translation>AXW1 Installations</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Choisir l&apos;installation de AXW1 pour le Cartaval</source>
        <translation>Choose the AXW1 installation for Cartaval</translation>
    </message>
    <message>
        <source>&amp;Parcourir</source>
        <translation>&amp;Browse</translation>
    </message>
    <message>
        <source>&amp;Définir comme installation à utiliser avec le Cartaval</source>
        <translation>&amp;Use this installation with Cartaval</translation>
    </message>
    <message>
        <source>Le répertoire d&apos;installation de AXW1 choisi pour le Cartaval est spécifié ci dessous. Vous pouvez toutefois choisir manuellement une autre installation en appuyant sur le bouton Parcourir.</source>
        <translation>The AXW1 installation folder chosen for Cartaval is shown below. You can, however, choose another installation yourself by pressing the Browse button.</translation>
    </message>
    <message>
        <source>AXW1 est installé dans le répertoire suivant : </source>
        <translation>AXW1 is installed in the following folder: </translation>
    </message>
    <message>
        <source>Pour utiliser cette installation de AXW1 pour l&apos;élaboration de vos missions, veuillez appuyer sur le bouton suivant :</source>
        <translation>To use this AXW1 installation for building your missions, please press the following button:</translation>
    </message>
    <message>
        <source>Ce répertoire ne contient pas de dossier TERRAIN : ce n&apos;est sans doute pas une installation de AXW1.</source>
        <translation>This folder holds no TERRAIN folder: it is probably not an AXW1 installation.</translation>
    </message>
</context>
<context>
    <name>COrvaneDlgLanguage</name>
    <message>
        <source>Choix de la langue</source>
        <translation>Choose a Language</translation>
    </message>
    <message>
        <source>&amp;Langues gérées</source>
        <translation>&amp;Supported languages</translation>
    </message>
    <message>
        <source>Langues gérées</source>
        <translation>Supported languages</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>COrvaneDlgLogin</name>
    <message>
        <source>Identification</source>
        <translation>Log In</translation>
    </message>
    <message>
        <source>&amp;Nom d&apos;utilisateur</source>
        <translation>&amp;User name</translation>
    </message>
    <message>
        <source>&amp;Mot de passe</source>
        <translation>&amp;Password</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>COrvaneDlgUnits</name>
    <message>
        <source>Gestion des unités de mesure</source>
        <translation>Units of Measure</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Distances</translation>
    </message>
    <message>
        <source>Afficher les &amp;distances en </source>
        <translation>Show &amp;distances in </translation>
    </message>
    <message>
        <source>Vitesses</source>
        <translation>Speeds</translation>
    </message>
    <message>
        <source>Afficher les &amp;vitesses en </source>
        <translation>Show &amp;speeds in </translation>
    </message>
    <message>
        <source>Altitudes</source>
        <translation>Altitudes</translation>
    </message>
    <message>
        <source>Afficher les &amp;altitudes en </source>
        <translation>Show &amp;altitudes in </translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>COrvaneDlgWaypoint</name>
    <message>
        <source>&amp;Position</source>
        <translation>&amp;Position</translation>
    </message>
    <message>
        <source>&amp;Vitesse</source>
        <translation>&amp;Speed</translation>
    </message>
    <message>
        <source>&amp;Taille</source>
        <translation>Si&amp;ze</translation>
    </message>
    <message>
        <source>&amp;Commande</source>
        <translation>&amp;Command</translation>
    </message>
    <message>
        <source>&amp;Objective</source>
        <translation>&amp;Objective</translation>
    </message>
    <message>
        <source>C&amp;ibles disponibles</source>
        <translation>Available &amp;targets</translation>
    </message>
</context>
<context>
    <name>COrvaneDlgWaypointGround</name>
    <message>
        <source>&amp;Position</source>
        <translation>&amp;Position</translation>
    </message>
    <message>
        <source>&amp;Vitesse</source>
        <translation>&amp;Speed</translation>
    </message>
    <message>
        <source>&amp;Commande</source>
        <translation>&amp;Command</translation>
    </message>
</context>
<context>
    <name>COrvaneEncyclopedie</name>
    <message>
        <source>Encyclopédie relative à l&apos;installation actuelle de AXW1</source>
        <translation>Encyclopedia of the Current AXW1 Installation</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Avion</source>
        <translation>Aircraft</translation>
    </message>
    <message>
        <source>Rôles :</source>
        <translation>Roles:</translation>
    </message>
    <message>
        <source>Emports :</source>
        <translation>Loadouts:</translation>
    </message>
    <message>
        <source>Textures :</source>
        <translation>Paint schemes:</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Nom complet</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Rôle</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>Théâtre</source>
        <translation>Theater</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Zones cibles</source>
        <translation>Target areas</translation>
    </message>
    <message>
        <source>Nations :</source>
        <translation>Nations:</translation>
    </message>
    <message>
        <source>Zone cible</source>
        <translation>Target area</translation>
    </message>
    <message>
        <source>Camp</source>
        <translation>Side</translation>
    </message>
    <message>
        <source>Nation</source>
        <translation>Nation</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Rayon</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Cibles</source>
        <translation>Targets</translation>
    </message>
    <message>
        <source>Cible</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Décalage</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Cap</source>
        <translation>Heading</translation>
    </message>
    <message>
        <source>Nom affiché</source>
        <translation>Display name</translation>
    </message>
    <message>
        <source>Escadron</source>
        <translation>Squadron</translation>
    </message>
    <message>
        <source>Contenu de l&apos;installation</source>
        <translation>Contents of the installation</translation>
    </message>
    <message>
        <source>Détails</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Avions</source>
        <translation>Aircraft</translation>
    </message>
    <message>
        <source>Véhicules</source>
        <translation>Vehicles</translation>
    </message>
    <message>
        <source>Navires</source>
        <translation>Ships</translation>
    </message>
    <message>
        <source>porte-avions</source>
        <translation>aircraft carrier</translation>
    </message>
    <message>
        <source>Théâtres</source>
        <translation>Theaters</translation>
    </message>
    <message>
        <source>Nations</source>
        <translation>Nations</translation>
    </message>
    <message>
        <source>Escadrons</source>
        <translation>Squadrons</translation>
    </message>
    <message>
        <source>(aucun)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Cet avion n&apos;est pas installé correctement : ses fichiers manquent.</source>
        <translation>This aircraft is not properly installed: its files are missing.</translation>
    </message>
    <message>
        <source>Porte-avions</source>
        <translation>Aircraft carrier</translation>
    </message>
    <message>
        <source>Navire</source>
        <translation>Ship</translation>
    </message>
    <message>
        <source>Véhicule</source>
        <translation>Vehicle</translation>
    </message>
    <message>
        <source>Dépliez le théâtre pour lire ses zones cibles.</source>
        <translation>Expand the theater to read its target areas.</translation>
    </message>
    <message>
        <source>%1 x %2 m</source>
        <translation>%1 x %2 m</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
</context>
<context>
    <name>COrvaneExportForum</name>
    <message>
        <source>Ajouter une copie &amp;réduite de la carte du théâtre</source>
        <translation>Add a &amp;reduced copy of the theater map</translation>
    </message>
    <message>
        <source>Export de mission</source>
        <translation>Mission export</translation>
    </message>
    <message>
        <source>Le paragraphe suivant sera ajouté à la fin de votre description de la mission. Il spécifie la liste des Addons nécessaires à l&apos;utilisation de la mission.</source>
        <translation>The following paragraph will be added at the end of your mission description. It lists the add-ons needed to use the mission.</translation>
    </message>
    <message>
        <source>&amp;Nom de la mission</source>
        <translation>&amp;Mission name</translation>
    </message>
    <message>
        <source>&amp;Description de la mission</source>
        <translation>&amp;Description of the mission</translation>
    </message>
    <message>
        <source>&amp;Addons requis</source>
        <translation>Required &amp;add-ons</translation>
    </message>
    <message>
        <source>&amp;Poster !</source>
        <translation>&amp;Post!</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>COrvaneFirstStartDlg</name>
    <message>
        <source>Bienvenue dans le Cartaval</source>
        <translation>Welcome to Cartaval</translation>
    </message>
    <message>
        <source>&amp;Langue de l&apos;interface :</source>
        <translation>Interface &amp;language:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>COrvaneOptionsAffichage</name>
    <message>
        <source>Options d&apos;affichage</source>
        <translation>Display Options</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Taille des icônes symbolisant les cibles</source>
        <translation>&amp;Size of the target icons</translation>
    </message>
    <message>
        <source>%1% (%2 pixels)</source>
        <translation>%1% (%2 pixels)</translation>
    </message>
</context>
<context>
    <name>COrvaneOptionsUpdatesDlg</name>
    <message>
        <source>Vérifier &amp;automatiquement l&apos;existence d&apos;une nouvelle version au démarrage</source>
        <translation>Check &amp;automatically for a new version at start-up</translation>
    </message>
    <message>
        <source>&amp;Vérifier Maintenant</source>
        <translation>Check &amp;now</translation>
    </message>
    <message>
        <source>Recherche de mises à jour</source>
        <translation>Looking for updates</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>COrvaneShowHideUnitsDlg</name>
    <message>
        <source>Afficher / masquer des unités</source>
        <translation>Show / Hide Units</translation>
    </message>
    <message>
        <source>&amp;Liste des unités (avions, véhicules et navires) à afficher ou masquer</source>
        <translation>&amp;List of the units (aircraft, vehicles and ships) to show or hide</translation>
    </message>
    <message>
        <source>(Cocher pour afficher, décocher pour masquer)</source>
        <translation>(Tick to show, untick to hide)</translation>
    </message>
    <message>
        <source>Tout &amp;afficher</source>
        <translation>Show &amp;All</translation>
    </message>
    <message>
        <source>Tout &amp;masquer</source>
        <translation>&amp;Hide All</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>COrvaneViewInfos</name>
    <message>
        <source>Mission</source>
        <translation>Mission</translation>
    </message>
    <message>
        <source>&amp;Théâtre d&apos;opération</source>
        <translation>&amp;Theater of operations</translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation>&amp;Date</translation>
    </message>
    <message>
        <source>&amp;Heure</source>
        <translation>T&amp;ime</translation>
    </message>
    <message>
        <source>N&amp;uméro de mission</source>
        <translation>Mission &amp;number</translation>
    </message>
    <message>
        <source>&amp;Vol client</source>
        <translation>&amp;Client flight</translation>
    </message>
    <message>
        <source>Type de mission client</source>
        <translation>Client mission type</translation>
    </message>
    <message>
        <source>Type d&apos;avion client</source>
        <translation>Client aircraft type</translation>
    </message>
    <message>
        <source>&amp;Position du joueur dans l&apos;escadron</source>
        <translation>&amp;Player&apos;s position in the squadron</translation>
    </message>
    <message>
        <source>Activité</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>Activité aérienne a&amp;mie</source>
        <translation>Friendly &amp;air activity</translation>
    </message>
    <message>
        <source>Activité aérienne e&amp;nnemie</source>
        <translation>Ene&amp;my air activity</translation>
    </message>
    <message>
        <source>Aucune</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Légère</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Normale</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Importante</source>
        <translation>Heavy</translation>
    </message>
    <message>
        <source>Aléatoire</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Défense aérienne am&amp;ie</source>
        <translation>Friendly air defen&amp;se</translation>
    </message>
    <message>
        <source>Défense aé&amp;rienne ennemie</source>
        <translation>Enemy ai&amp;r defense</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>A&amp;juster la position de départ</source>
        <translation>Ad&amp;just the starting position</translation>
    </message>
    <message>
        <source>Ajuster les &amp;waypoints à la base</source>
        <translation>Adjust the &amp;waypoints to the base</translation>
    </message>
    <message>
        <source>Joueur</source>
        <translation>Player</translation>
    </message>
</context>
<context>
    <name>COrvaneViewMap</name>
    <message>
        <source>&amp;Editer</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Insérer</source>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <source>&amp;Supprimer</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Vol &amp;Client</source>
        <translation>&amp;Client flight</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Actions</translation>
    </message>
    <message>
        <source>&amp;Atterrir à...</source>
        <translation>&amp;Land at...</translation>
    </message>
</context>
<context>
    <name>COrvaneViewWeather</name>
    <message>
        <source>Météo</source>
        <translation>Weather</translation>
    </message>
    <message>
        <source>&amp;Type de temps</source>
        <translation>Weather &amp;type</translation>
    </message>
    <message>
        <source>Altitude de départ de la &amp;couche nuageuse</source>
        <translation>&amp;Cloud layer base altitude</translation>
    </message>
    <message>
        <source>E&amp;paisseur de la couche nuageuse</source>
        <translation>Cloud &amp;layer thickness</translation>
    </message>
    <message>
        <source>&amp;Brouillard</source>
        <translation>Fo&amp;g</translation>
    </message>
    <message>
        <source>Altitude de départ de la formation des trainées de co&amp;ndensation</source>
        <translation>Co&amp;ntrail formation altitude</translation>
    </message>
    <message>
        <source>&amp;Direction initiale du vent</source>
        <translation>Initial wind &amp;direction</translation>
    </message>
    <message>
        <source>&amp;Vitesse initiale du vent</source>
        <translation>Initial wind &amp;speed</translation>
    </message>
    <message>
        <source>&amp;Rafales de vent</source>
        <translation>Wind g&amp;usts</translation>
    </message>
</context>
<context>
    <name>CProgressDownloadDlg</name>
    <message>
        <source>Téléchargement en cours</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>Merci de bien vouloir patienter pendant le téléchargement de la mise à jour.</source>
        <translation>Please wait while the update is downloaded.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CPropertyList</name>
    <message>
        <source>Sélectionner un fichier</source>
        <translation>Select file</translation>
    </message>
</context>
<context>
    <name>CUpdateService</name>
    <message>
        <source>Le nom du fichier de mise à jour est refusé : %1</source>
        <translation>The update&apos;s file name is refused: %1</translation>
    </message>
    <message>
        <source>Le serveur a répondu par le code %1.</source>
        <translation>The server answered with the code %1.</translation>
    </message>
    <message>
        <source>Recherche d&apos;une nouvelle version...</source>
        <translation>Looking for a new version...</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CWaypointDialogBase</name>
    <message>
        <source>Paramètres du waypoint</source>
        <translation>Waypoint Settings</translation>
    </message>
    <message>
        <source>Waypoint précédent</source>
        <translation>Previous waypoint</translation>
    </message>
    <message>
        <source>Waypoint suivant</source>
        <translation>Next waypoint</translation>
    </message>
    <message>
        <source>N°</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>Position %1</translation>
    </message>
</context>
<context>
    <name>EditVerbs</name>
    <message>
        <source>modifier les informations générales</source>
        <translation>edit the general information</translation>
    </message>
    <message>
        <source>modifier la météo</source>
        <translation>edit the weather</translation>
    </message>
    <message>
        <source>changer de théâtre</source>
        <translation>change the theater</translation>
    </message>
    <message>
        <source>choisir le vol client</source>
        <translation>choose the client flight</translation>
    </message>
    <message>
        <source>ajouter la mission</source>
        <translation>add the mission</translation>
    </message>
    <message>
        <source>supprimer la mission</source>
        <translation>delete the mission</translation>
    </message>
    <message>
        <source>modifier la mission</source>
        <translation>edit the mission</translation>
    </message>
    <message>
        <source>modifier les waypoints</source>
        <translation>edit the waypoints</translation>
    </message>
    <message>
        <source>définir l&apos;atterrissage</source>
        <translation>set the landing</translation>
    </message>
    <message>
        <source>afficher ou masquer des missions</source>
        <translation>show or hide missions</translation>
    </message>
    <message>
        <source>déplacer la mission</source>
        <translation>move the mission</translation>
    </message>
    <message>
        <source>ajouter le waypoint</source>
        <translation>add the waypoint</translation>
    </message>
    <message>
        <source>insérer le waypoint</source>
        <translation>insert the waypoint</translation>
    </message>
    <message>
        <source>supprimer le waypoint</source>
        <translation>delete the waypoint</translation>
    </message>
    <message>
        <source>déplacer le waypoint</source>
        <translation>move the waypoint</translation>
    </message>
    <message>
        <source>modifier le waypoint</source>
        <translation>edit the waypoint</translation>
    </message>
    <message>
        <source>changer la cible</source>
        <translation>change the target</translation>
    </message>
</context>
<context>
    <name>HttpSession</name>
    <message>
        <source>Transfert annulé.</source>
        <translation>Transfer cancelled.</translation>
    </message>
    <message>
        <source>Le serveur n&apos;a pas répondu à temps.</source>
        <translation>The server did not answer in time.</translation>
    </message>
    <message>
        <source>Réponse incomplète : %1 octets reçus sur %2.</source>
        <translation>Incomplete answer: %1 bytes received out of %2.</translation>
    </message>
    <message>
        <source>Le serveur %1 n&apos;est pas configuré.</source>
        <translation>The server %1 is not configured.</translation>
    </message>
    <message>
        <source>Réponse refusée : trop volumineuse ou impossible à enregistrer.</source>
        <translation>Answer refused: too large or impossible to store.</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Voisinage Réseau</source>
        <extracomment>String 5000</extracomment>
        <translation>Network Neighborhood</translation>
    </message>
    <message>
        <source>Zones Cibles</source>
        <extracomment>String 5001</extracomment>
        <translation>Target Areas</translation>
    </message>
    <message>
        <source>Alliées</source>
        <extracomment>String 5002
----------
String 5061</extracomment>
        <translation>Allied</translation>
    </message>
    <message>
        <source>Ennemies</source>
        <extracomment>String 5003
----------
String 5062</extracomment>
        <translation>Enemy</translation>
    </message>
    <message>
        <source>Missions Aériennes</source>
        <extracomment>String 5004
----------
String 5026</extracomment>
        <translation>Air Missions</translation>
    </message>
    <message>
        <source>Missions Terrestres</source>
        <extracomment>String 5005
----------
String 5059</extracomment>
        <translation>Ground Missions</translation>
    </message>
    <message>
        <source>Etes vous sûr de vouloir supprimer la mission %s ?</source>
        <extracomment>String 5006
----------
String 5067</extracomment>
        <translation>Are you sure you want to delete the mission %s?</translation>
    </message>
    <message>
        <source>Zoom</source>
        <extracomment>String 5007</extracomment>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Une nouvelle version est disponible. 
Voulez-vous effectuer la mise à jour maintenant ?</source>
        <extracomment>String 5008
----------
String 5057</extracomment>
        <translation>A new version is available.
Do you want to update now?</translation>
    </message>
    <message>
        <source>Veuillez spécifier le chemin d&apos;accès vers une installation de AXW1 ou QVL
afin de pouvoir utiliser correctement le Cartaval.</source>
        <extracomment>String 5009</extracomment>
        <translation>Please specify the path to an installation of AXW1 or QVL
so that Cartaval can work properly.</translation>
    </message>
    <message>
        <source>mètre</source>
        <extracomment>String 5010</extracomment>
        <translation>meter</translation>
    </message>
    <message>
        <source>kilomètre</source>
        <extracomment>String 5011</extracomment>
        <translation>kilometer</translation>
    </message>
    <message>
        <source>mile nautique international</source>
        <extracomment>String 5012</extracomment>
        <translation>international nautical mile</translation>
    </message>
    <message>
        <source>mètre/seconde</source>
        <extracomment>String 5013</extracomment>
        <translation>meter/second</translation>
    </message>
    <message>
        <source>kilomètre/heure</source>
        <extracomment>String 5014</extracomment>
        <translation>kilometer/hour</translation>
    </message>
    <message>
        <source>mile</source>
        <extracomment>String 5015</extracomment>
        <translation>mile/hour</translation>
    </message>
    <message>
        <source>noeud</source>
        <extracomment>String 5016</extracomment>
        <translation>knot</translation>
    </message>
    <message>
        <source>pied</source>
        <extracomment>String 5017</extracomment>
        <translation>foot</translation>
    </message>
    <message>
        <source>Attention! Une erreur s&apos;est produite lors de la récupération des informations additionnelles.
L&apos;avion n&apos;est peut-être pas correctement installé.</source>
        <extracomment>String 5023</extracomment>
        <translation>Warning! An error occurred while reading the additional information.
The aircraft may not be installed correctly.</translation>
    </message>
    <message>
        <source>Veuillez patienter quelques instants...</source>
        <extracomment>String 5033</extracomment>
        <translation>Please wait a moment...</translation>
    </message>
    <message>
        <source>La mission que vous souhaitez ouvrir utilise le terrain %s, or ce terrain n&apos;est pas installé sur la version de AXW1/QVL actuellement sélectionnée.</source>
        <extracomment>String 5043</extracomment>
        <translation>The mission you want to open uses the terrain %s, but this terrain is not installed in the currently selected version of AXW1/QVL.</translation>
    </message>
    <message>
        <source>La cible de la mission %s %s n&apos;est pas spécifiée dans le fichier.</source>
        <extracomment>String 5044</extracomment>
        <translation>The target of the %s mission %s is not given in the file.</translation>
    </message>
    <message>
        <source>La cible de la mission %s %s n&apos;existe pas.</source>
        <extracomment>String 5045</extracomment>
        <translation>The target of the %s mission %s does not exist.</translation>
    </message>
    <message>
        <source>Veuillez spécifier la mission cliente.</source>
        <extracomment>String 5046</extracomment>
        <translation>Please specify the client flight.</translation>
    </message>
    <message>
        <source>// ### Mission créée avec l&apos;éditeur &quot;%s&quot; version &quot;%s&quot;. ###<byte value="xd"/>
</source>
        <extracomment>String 5047</extracomment>
        <translation>// ### Mission created with the editor &quot;%s&quot; version &quot;%s&quot;. ###<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Impossible d&apos;afficher la carte.
Veuillez vérifier que le terrain soit correctement installé
 et que les fichiers images soient présents.
Le fichier %s est manquant.</source>
        <extracomment>String 5065</extracomment>
        <translation>The map cannot be shown.
Please check that the theater is properly installed
 and that its picture files are there.
The file %s is missing.</translation>
    </message>
    <message>
        <source>La date de la mission est incorrecte (%s).
Le format de la date dans le fichier .msn doit être &quot;MM/DD/YYYY&quot;.</source>
        <extracomment>String 5063</extracomment>
        <translation>The mission date is not valid (%s).
Dates in the .msn file must be written &quot;MM/DD/YYYY&quot;.</translation>
    </message>
    <message>
        <source>L&apos;heure de début de la mission est incorrecte (%s).
Le format de l&apos;heure dans le fichier .msn doit être &quot;HH:mm:ss&quot;.</source>
        <extracomment>String 5064</extracomment>
        <translation>The mission start time is not valid (%s).
Times in the .msn file must be written &quot;HH:mm:ss&quot;.</translation>
    </message>
    <message>
        <source>Greffons</source>
        <extracomment>String 5068</extracomment>
        <translation>Plug-ins</translation>
    </message>
    <message>
        <source>L&apos;objectif de la mission %s n&apos;existe pas.
Veuillez vérifier la cible de la mission sur son Waypoint Objectif.
Toutefois, l&apos;enregistrement de la mission continue.</source>
        <extracomment>String 5069</extracomment>
        <translation>The objective of the mission %s does not exist.
Please check the mission&apos;s target at its objective waypoint.
The mission is saved nevertheless.</translation>
    </message>
    <message>
        <source>Le Cartaval</source>
        <extracomment>String 5070</extracomment>
        <translation>Cartaval</translation>
    </message>
    <message>
        <source>2006 SR2</source>
        <extracomment>String 5071</extracomment>
        <translation>2006 SR2</translation>
    </message>
    <message>
        <source>Nouvelle Mission</source>
        <extracomment>String 5072</extracomment>
        <translation>New Mission</translation>
    </message>
    <message>
        <source>Le théâtre %s n&apos;a pas été chargé. Il semble être absent ou mal installé.</source>
        <extracomment>String 5073</extracomment>
        <translation>The theater %s was not loaded. It seems to be missing or not installed correctly.</translation>
    </message>
    <message>
        <source>La capture de la carte du Théâtre nécessite une taille minimale en largeur et en hauteur de la fenêtre de 512 pixels.
Veuillez agrandir cette fenêtre pour réaliser la capture.</source>
        <extracomment>String 5074</extracomment>
        <translation>Capturing the theater map needs a window at least 512 pixels wide and 512 pixels high.
Please enlarge this window to make the capture.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le fichier %s.
%s</source>
        <extracomment>String 5900</extracomment>
        <translation>Cannot open the file %s.
%s</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer la mission dans le fichier %s.
%s
Le fichier existant n&apos;a pas été modifié.</source>
        <extracomment>String 5901</extracomment>
        <translation>Cannot save the mission to the file %s.
%s
The existing file has not been changed.</translation>
    </message>
    <message>
        <source>La mission %s a été modifiée.
Voulez-vous enregistrer les modifications ?</source>
        <extracomment>String 5902</extracomment>
        <translation>The mission %s has been modified.
Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Le fichier répète trop de fois les mêmes sections : la lecture s&apos;est arrêtée à la section [%s].
Les sections suivantes n&apos;ont pas été lues.</source>
        <extracomment>String 5903</extracomment>
        <translation>The file repeats the same sections too many times: reading stopped at the section [%s].
The following sections have not been read.</translation>
    </message>
    <message>
        <source>Les fichiers du théâtre %s répètent trop de fois les mêmes sections : la lecture s&apos;est arrêtée à la section [%s].
Les sections suivantes de ce fichier n&apos;ont pas été lues.</source>
        <extracomment>String 5904</extracomment>
        <translation>The files of the theater %s repeat the same sections too many times: reading stopped at the section [%s].
The following sections of that file have not been read.</translation>
    </message>
    <message>
        <source>Un champ de la mission contient l&apos;en-tête de section [%s] ou un saut de ligne.
Le fichier est enregistré tel quel, mais la section [%s] ne sera pas relue comme elle a été écrite.</source>
        <extracomment>String 5905</extracomment>
        <translation>A field of the mission holds the section header [%s] or a line break.
The file is saved as it stands, but the section [%s] will not be read back as it was written.</translation>
    </message>
    <message>
        <source>Types de cibles standards</source>
        <extracomment>String 5055</extracomment>
        <translation>Standard target types</translation>
    </message>
    <message>
        <source>Types de cibles spécifiques</source>
        <extracomment>String 5056</extracomment>
        <translation>Custom target types</translation>
    </message>
    <message>
        <source>Missions Navales</source>
        <extracomment>String 5060</extracomment>
        <translation>Naval Missions</translation>
    </message>
    <message>
        <source>Bases et porte-avions</source>
        <extracomment>String 5019
----------
String 5027</extracomment>
        <translation>Airbases and carriers</translation>
    </message>
    <message>
        <source>Distance</source>
        <extracomment>String 5020
----------
String 5029</extracomment>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Coordonnées</source>
        <extracomment>String 5021
----------
String 5028</extracomment>
        <translation>Coordinates</translation>
    </message>
    <message>
        <source>Orientation</source>
        <extracomment>String 5022</extracomment>
        <translation>Heading</translation>
    </message>
    <message>
        <source>Attention! Les changements que vous avez effectué vont être perdus.
Voulez-vous vraiment annuler ?</source>
        <extracomment>String 5024
----------
String 5032
----------
String 5040
----------
String 5042</extracomment>
        <translation>Warning! The changes you made will be lost.
Do you really want to cancel?</translation>
    </message>
    <message>
        <source>Terminer le vol %s par un atterrissage à :</source>
        <extracomment>String 5025</extracomment>
        <translation>End flight %s with a landing at:</translation>
    </message>
    <message>
        <source>Mission navale</source>
        <extracomment>String 5030</extracomment>
        <translation>Naval mission</translation>
    </message>
    <message>
        <source>Mission terrestre</source>
        <extracomment>String 5031</extracomment>
        <translation>Ground mission</translation>
    </message>
    <message>
        <source>Vous avez modifié des paramètres pour le Waypoint actuel.
Voulez-vous sauvegarder les changements ?</source>
        <extracomment>String 5034
----------
String 5041</extracomment>
        <translation>You changed settings of the current waypoint.
Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Missions terrestres alliées</source>
        <extracomment>String 5035</extracomment>
        <translation>Friendly ground missions</translation>
    </message>
    <message>
        <source>Missions terrestres ennemies</source>
        <extracomment>String 5036</extracomment>
        <translation>Enemy ground missions</translation>
    </message>
    <message>
        <source>Missions aériennes alliées</source>
        <extracomment>String 5037</extracomment>
        <translation>Friendly air missions</translation>
    </message>
    <message>
        <source>Missions aériennes ennemies</source>
        <extracomment>String 5038</extracomment>
        <translation>Enemy air missions</translation>
    </message>
    <message>
        <source>Ce waypoint est défini comme un OBJECTIVE_POINT mais vous n&apos;avez pas sélectionné de cible dans la liste.</source>
        <extracomment>String 5039</extracomment>
        <translation>This waypoint is an OBJECTIVE_POINT but you have not selected a target in the list.</translation>
    </message>
    <message>
        <source>Etes vous sûr de vouloir supprimer ce point de vol ?</source>
        <extracomment>String 5066</extracomment>
        <translation>Are you sure you want to delete this waypoint?</translation>
    </message>
    <message>
        <source>Erreur lors de la recherche d&apos;une nouvelle version.</source>
        <extracomment>String 5018</extracomment>
        <translation>Error while looking for a new version.</translation>
    </message>
    <message>
        <source>La mission a été postée avec succès!</source>
        <extracomment>String 5048</extracomment>
        <translation>The mission has been posted successfully!</translation>
    </message>
    <message>
        <source>La mission n&apos;a pas été postée!</source>
        <extracomment>String 5049</extracomment>
        <translation>The mission has not been posted!</translation>
    </message>
    <message>
        <source>Vous êtes correctement identifié.</source>
        <extracomment>String 5050</extracomment>
        <translation>You are logged in.</translation>
    </message>
    <message>
        <source>Vous n&apos;avez pas pu être identifié sur le forum.
Veuillez vérifier votre inscription et vos paramètres d&apos;identification.</source>
        <extracomment>String 5051</extracomment>
        <translation>You could not be logged in on the forum.
Please check your registration and your login details.</translation>
    </message>
    <message>
        <source>L&apos;image a été correctement postée sur Snapdepot à l&apos;adresse suivante :
%s</source>
        <extracomment>String 5052</extracomment>
        <translation>The picture has been posted on Snapdepot at the following address:
%s</translation>
    </message>
    <message>
        <source>L&apos;image n&apos;a pas pu être postée sur Snapdepot.
Voulez-vous toutefois poursuivre la publication de la mission sur le forum ?</source>
        <extracomment>String 5053</extracomment>
        <translation>The picture could not be posted on Snapdepot.
Do you want to post the mission on the forum all the same?</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas poster actuellement la carte du Théâtre.
Pour pouvoir néanmoins le faire, veuillez :
1- fermer cette fenêtre,
2- basculer sur la carte du Théâtre,
3- revenir à la fenêtre des informations générales,
4- appuyer à nouveau sur le bouton d&apos;export vers le forum.</source>
        <extracomment>String 5054</extracomment>
        <translation>You cannot post the theater map now.
To post it all the same, please:
1- close this window,
2- switch to the theater map,
3- come back to the general information window,
4- press the forum export button again.</translation>
    </message>
    <message>
        <source>Votre version du Cartaval est à jour. Aucune mise à jour n&apos;est actuellement disponible.</source>
        <extracomment>String 5058</extracomment>
        <translation>Your version of Cartaval is up to date. No update is available at the moment.</translation>
    </message>
    <message>
        <source>Le serveur %s n&apos;est pas configuré.
Indiquez son adresse dans le fichier %s.</source>
        <extracomment>String 5930</extracomment>
        <translation>The server %s is not configured.
Give its address in the file %s.</translation>
    </message>
    <message>
        <source>La mise à jour n&apos;a pas pu être téléchargée :
%s
Aucun fichier n&apos;a été conservé et l&apos;éditeur continue.</source>
        <extracomment>String 5931</extracomment>
        <translation>The update could not be downloaded:
%s
No file has been kept and the editor goes on.</translation>
    </message>
    <message>
        <source>Le programme d&apos;installation %s n&apos;a pas pu être démarré.
Il reste disponible dans le dossier %s.</source>
        <extracomment>String 5932</extracomment>
        <translation>The installer %s could not be started.
It remains available in the folder %s.</translation>
    </message>
    <message>
        <source>L&apos;image de la carte est trop volumineuse pour être postée (%s octets, %s au plus).
Elle n&apos;a pas été envoyée.</source>
        <extracomment>String 5933</extracomment>
        <translation>The map picture is too large to be posted (%s bytes, %s at most).
It has not been sent.</translation>
    </message>
</context>
<context>
    <name>UnreadablePicker</name>
    <message>
        <source>Illisible</source>
        <translation>Unreadable</translation>
    </message>
</context>
</TS>
