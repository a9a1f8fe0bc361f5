#include "PgFixture.h"
#include "tlbase/TLConnectionKeys.h"
#include "tlmap/TLFeatureLayer.h"
#include "tmgis/TLPgConnection.h"
#include "tmgis/TLPgWorkspace.h"

namespace TMObjects {
namespace {

class PgStore : public PgFixture {
protected:
    void TearDown() override {
        TLPgWorkspace::SetReadWholeLimit(mLimit);
        PgFixture::TearDown();
    }
    const int mLimit = TLPgWorkspace::ReadWholeLimit();
};

TEST_F(PgStore, ATableOpensAsALayerWithItsFieldsSystemAndIds) {
    makeRoads(3);
    sql("CREATE TABLE notes (id serial PRIMARY KEY, body text);"
        "CREATE TABLE marks (label text, geom geometry(Point, 32633));"
        "INSERT INTO marks VALUES ('a', 'SRID=32633;POINT (1 2)');");
    auto workspace = open();
    ASSERT_TRUE(workspace);
    EXPECT_EQ(workspace->GetDriverName(), TLString("PostgreSQL"));
    auto* layer = dynamic_cast<TLFeatureLayer*>(workspace->GetLayer(TLString("roads")).get());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->GetLayerType(), TLLayer::LineLayer);
    EXPECT_TRUE(layer->IsEditable());
    ASSERT_TRUE(layer->GetSpatialReference());
    EXPECT_EQ(layer->GetSpatialReference()->GetAuthorityCode(), TLString("EPSG:32633"));
    TLFeatureTable& roads = *layer->GetDatasource();
    EXPECT_EQ(roads.GetWorkspaceType(), TLString("PGis"));
    const TLFields& fields = roads.GetFields();
    ASSERT_EQ(fields.GetFieldCount(), 5);
    EXPECT_EQ(fields.GetField(0)->GetFieldType(), TLField::FieldOID);
    EXPECT_EQ(fields.GetField(1)->GetFieldType(), TLField::FieldGeometry);
    EXPECT_EQ(fields.GetField(2)->GetFieldType(), TLField::FieldString);
    EXPECT_EQ(fields.GetField(3)->GetFieldType(), TLField::FieldInt);
    EXPECT_EQ(fields.GetField(4)->GetFieldType(), TLField::FieldDate);
    EXPECT_EQ(roads.GetIds(), (std::vector<int>{1, 2, 3}));
    const TLFeature* second = roads.PeekFeature(2);
    EXPECT_EQ(wktOf(second), "LINESTRING (500020 5000000, 500025 5000000)");
    EXPECT_EQ(text(second, "name"), "road 2");
    EXPECT_EQ(text(second, "lanes"), "3");
    EXPECT_EQ(text(second, "opened"), "2020-01-03");
    EXPECT_EQ(text(second, "fid"), "2");
    // A table without geometry stays out; one without a key has no id to save by and is
    // read-only.
    EXPECT_FALSE(workspace->GetLayer(TLString("notes")));
    TLRefPtr<TLLayer> marks = workspace->GetLayer(TLString("marks"));
    ASSERT_TRUE(marks);
    EXPECT_FALSE(marks->IsEditable());
    EXPECT_EQ(dynamic_cast<TLFeatureLayer*>(marks.get())->GetDatasource()->GetFeatureCount(), 1);
    // The path shown to the user names the table and never the password.
    EXPECT_EQ(roads.GetStore()->GetPath().toStdString(), connection() + " roads");
}

TEST_F(PgStore, TheWorkspaceKeysNameTheDatabaseAndThePasswordIsNeverShown) {
    const std::map<TLString, TLString> keys{{CONNECT_SERVER, TLString("/tmp/tlpg.x")},
                                            {CONNECT_INSTANCE, TLString("5433")},
                                            {CONNECT_DATABASE, TLString("mapping office")},
                                            {CONNECT_USER, TLString("ann")},
                                            {CONNECT_PASSWORD, TLString("it's secret")}};
    const std::string built = TLPgConnection::FromProperties(keys).toStdString();
    EXPECT_EQ(built,
              "PG:host=/tmp/tlpg.x port=5433 dbname='mapping office' user=ann "
              "password='it\\'s secret'");
    EXPECT_EQ(TLPgConnection::Redacted(built),
              "PG:host=/tmp/tlpg.x port=5433 dbname='mapping office' user=ann password=***");
    EXPECT_EQ(TLPgConnection::Redacted("PG:postgresql://ann:pw@db.example/gis"),
              "PG:postgresql://ann:***@db.example/gis");
    EXPECT_TRUE(TLPgConnection::Names(TLString("pg:dbname=x")));
    EXPECT_FALSE(TLPgConnection::Names(TLString("demo.gpkg")));

    // The keys of this test's own server open its tables.
    makeRoads(2);
    const std::string server = connection();
    std::map<TLString, TLString> own{{CONNECT_DATABASE, TLString(database())},
                                     {CONNECT_USER, TLString("tl")}};
    const std::size_t host = server.find("host=");
    own[CONNECT_SERVER] = TLString(server.substr(host + 5, server.find(' ', host) - host - 5));
    TLString why;
    auto workspace = TMWorkspace::Open(TLPgConnection::FromProperties(own), true, why);
    ASSERT_TRUE(workspace) << why.toStdString();
    EXPECT_EQ(roadsOf(*workspace).GetFeatureCount(), 2);

    // A wrong password (or database) says why, without the password.
    own[CONNECT_DATABASE] = TLString("no_such_database");
    own[CONNECT_PASSWORD] = TLString("hunter2");
    EXPECT_FALSE(TMWorkspace::Open(TLPgConnection::FromProperties(own), true, why));
    EXPECT_NE(why.toStdString().find("no_such_database"), std::string::npos) << why.toStdString();
    EXPECT_EQ(why.toStdString().find("hunter2"), std::string::npos) << why.toStdString();
}

TEST_F(PgStore, ALargeTableIsReadByRegionAsTheViewAndTheToolsAskAndPanningReadsMore) {
    TLPgWorkspace::SetReadWholeLimit(50);
    makeRoads(400);  // 4 km of roads along y = 5000000
    auto workspace = open();
    ASSERT_TRUE(workspace);
    TLFeatureTable& roads = roadsOf(*workspace);
    EXPECT_EQ(roads.GetFeatureCount(), 0);
    // The whole table's bounds are known before anything is read.
    const TLRect extent = roads.GetExtent();
    EXPECT_NEAR(extent.XMinimum(), 500010, 1.0);
    EXPECT_NEAR(extent.XMaximum(), 504005, 1.0);

    // A view of 200 m reads that stretch and half as much again on each side.
    const std::vector<int> shown = roads.SearchBounds(TLRect(501000, 501200, 4999900, 5000100));
    EXPECT_EQ(shown.front(), 100);
    EXPECT_EQ(shown.back(), 120);
    const int read = roads.GetFeatureCount();
    EXPECT_GT(read, 21);
    EXPECT_LT(read, 80);
    // A short pan stays inside what was read; a long one reads more.
    roads.SearchBounds(TLRect(501050, 501250, 4999950, 5000050));
    EXPECT_EQ(roads.GetFeatureCount(), read);
    const std::vector<int> far = roads.SearchBounds(TLRect(503000, 503200, 4999900, 5000100));
    EXPECT_EQ(far.front(), 300);
    EXPECT_GT(roads.GetFeatureCount(), read);

    // A snap or a pick asks for the few metres around the pointer.
    TLQueryFilter pick;
    TLRefPtr<TLGeometry> box = geometry(
        "POLYGON ((502001 4999999, 502003 4999999, "
        "502003 5000001, 502001 5000001, 502001 4999999))");
    pick.SetFilterGeometry(box);
    pick.SetSpatialRel(TLSpatialRelIntersects);
    EXPECT_EQ(roads.Search(pick), std::vector<int>{200});

    // An edit of a feature read is kept when the region is read again by another request.
    ASSERT_TRUE(roads.SetValue(200, TLString("name"), TLVariant(TLString("mine"))));
    roads.SearchBounds(TLRect(501900, 502100, 4999900, 5000100));
    EXPECT_EQ(text(roads.PeekFeature(200), "name"), "mine");
    // A query without a shape asks for everything.
    TLQueryFilter all;
    all.SetWhereClause(TLString("lanes = 1"));
    EXPECT_EQ(roads.Search(all).size(), 133u);
    EXPECT_EQ(roads.GetFeatureCount(), 400);
}

TEST_F(PgStore, NewFeaturesTakeTheirIdsFromTheDatabaseAndASaveWritesEverythingInOneGo) {
    makeRoads(5);
    auto workspace = open();
    TLFeatureTable& roads = roadsOf(*workspace);
    TLFeature road;
    road.SetGeometry(geometry("LINESTRING (500000 5000100, 500100 5000100)"));
    road.SetValue(TLString("name"), TLVariant(TLString("new")));
    const int first = roads.Insert(road);
    const int second = roads.Insert(road);
    EXPECT_EQ(first, 6);
    EXPECT_EQ(second, 7);
    // Another editor's new feature never gets one of these ids.
    EXPECT_EQ(value("SELECT nextval('roads_fid_seq')"), "8");
    ASSERT_TRUE(roads.SetGeometry(2, geometry("LINESTRING (1 2, 3 4)")));
    ASSERT_TRUE(roads.SetValue(3, TLString("opened"), TLVariant::FromDate(TLString("2024-02-29"))));
    ASSERT_TRUE(roads.Delete(4));
    ASSERT_TRUE(roads.Delete(second));
    TLString why;
    ASSERT_TRUE(roads.Save(why)) << why.toStdString();
    EXPECT_FALSE(roads.IsDirty());
    EXPECT_EQ(value("SELECT string_agg(fid::text, ',' ORDER BY fid) FROM roads"), "1,2,3,5,6");
    EXPECT_EQ(value("SELECT ST_AsText(geom) FROM roads WHERE fid = 2"), "LINESTRING(1 2,3 4)");
    EXPECT_EQ(value("SELECT opened FROM roads WHERE fid = 3"), "2024-02-29");
    EXPECT_EQ(value("SELECT name || ' ' || ST_AsText(geom) FROM roads WHERE fid = 6"),
              "new LINESTRING(500000 5000100,500100 5000100)");
    // Saved features are known at their new version: the next edit of them saves without a
    // conflict.
    ASSERT_TRUE(roads.SetValue(6, TLString("lanes"), TLVariant(4)));
    ASSERT_TRUE(roads.SetValue(2, TLString("lanes"), TLVariant(4)));
    ASSERT_TRUE(roads.Save(why)) << why.toStdString();
    EXPECT_EQ(value("SELECT sum(lanes) FROM roads WHERE fid IN (2, 6)"), "8");
}

TEST_F(PgStore, AFeatureTheTableCannotHoldRefusesTheWholeSaveAndLeavesTheTableAsItWas) {
    makeRoads(3);
    auto workspace = open();
    TLFeatureTable& roads = roadsOf(*workspace);
    const std::string before = checksum("roads");
    ASSERT_TRUE(roads.SetValue(1, TLString("name"), TLVariant(TLString("changed"))));
    // A polygon in a line column: the server refuses it, after the first change was written.
    ASSERT_TRUE(roads.SetGeometry(2, geometry("POLYGON ((0 0, 1 0, 1 1, 0 0))")));
    TLString why;
    EXPECT_FALSE(roads.Save(why));
    EXPECT_NE(why.toStdString().find("feature 2"), std::string::npos) << why.toStdString();
    EXPECT_NE(why.toStdString().find("left as it was"), std::string::npos);
    EXPECT_EQ(checksum("roads"), before);
    EXPECT_EQ(roads.PendingChanges().size(), 2u);
    ASSERT_TRUE(roads.SetGeometry(2, geometry("LINESTRING (0 0, 1 1)")));
    ASSERT_TRUE(roads.Save(why)) << why.toStdString();
    EXPECT_EQ(value("SELECT name FROM roads WHERE fid = 1"), "changed");
}

}  // namespace
}  // namespace TMObjects
