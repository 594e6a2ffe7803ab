/*
 * Checks both sides of the query for a batch receipt: the request XML built from a few fields, and
 * the reply read back into a status and a list of protocols. The document prefix given to each
 * constructor, such as "NFe" or "MDFe", sets the element names written or expected. Each reply
 * test loads the reader's text before LeXml, and the fields are looked at only after it.
 */
#include "fiscal/core/ConsReciDFe.h"

#include <gtest/gtest.h>

#include "platform/base/DataHora.h"
#include "tests/fiscal/core/EsquemaXml.h"

TEST(ConsReciDFe, Pedido) {
  TConsReciDFe Pedido("4.00", "NFe", "xmlns=\"http://www.portalfiscal.inf.br/nfe\"");
  Pedido.tpAmb = taHomologacao;
  Pedido.nRec = "351000123456789";
  ASSERT_TRUE(Pedido.GeraXml());
  EXPECT_EQ(Pedido.Gerador.ArquivoFormatoXML,
            "<consReciNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
            "<tpAmb>2</tpAmb><nRec>351000123456789</nRec></consReciNFe>");

  // Still fifteen characters long, so the final letter alone makes the number invalid. The alert
  // list holds one entry, which names the enclosing root tag with its attributes.
  Pedido.nRec = "35100012345678A";
  EXPECT_FALSE(Pedido.GeraXml());
  EXPECT_EQ(
      Pedido.Gerador.ListaDeAlertas,
      std::vector<std::string>{"TAG:<consReciNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                               "versao=\"4.00\"> ID:BP04/nRec(Numero do recibo) - Conteúdo "
                               "inválido."});
}

TEST(RetConsReciDFe, LoteProcessado) {
  TRetConsReciDFe Resposta("NFe");
  Resposta.Leitor.Arquivo = LeFixture("fiscal/respostas/retConsReciNFe.xml");
  ASSERT_TRUE(Resposta.LeXml());
  EXPECT_EQ(Resposta.versao, "4.00");
  EXPECT_EQ(Resposta.tpAmb, taHomologacao);
  EXPECT_EQ(Resposta.nRec, "351000123456789");
  EXPECT_EQ(Resposta.cStat, 104);
  EXPECT_EQ(Resposta.cUF, 35);
  ASSERT_EQ(Resposta.ProtDFe.Quantidade(), 3u);

  const TProtDFeCollectionItem& Autorizada = Resposta.ProtDFe.LeItem(0);
  EXPECT_EQ(Autorizada.Id, "ID135240000000101");
  EXPECT_EQ(Autorizada.chDFe, "35240612345678000195550010000001011000001013");
  // Date and time add up to a single floating-point value, hence the comparison with a tolerance.
  EXPECT_DOUBLE_EQ(Autorizada.dhRecbto, EncodeDate(2024, 6, 3) + EncodeTime(10, 19, 58, 0));
  EXPECT_EQ(Autorizada.nProt, "135240000000101");
  EXPECT_EQ(Autorizada.digVal, "Kx9q1Hc8bS3h2l0Pz7WmXy4Rk1E=");
  EXPECT_EQ(Autorizada.cStat, 100);
  EXPECT_TRUE(Autorizada.XmlProtocolo.starts_with("<protNFe versao=\"4.00\"><infProt"));
  EXPECT_TRUE(Autorizada.XmlProtocolo.ends_with("</protNFe>"));

  const TProtDFeCollectionItem& Rejeitada = Resposta.ProtDFe.LeItem(1);
  EXPECT_EQ(Rejeitada.cStat, 539);
  EXPECT_EQ(Rejeitada.nProt, "");
  EXPECT_EQ(Rejeitada.cMsg, 2);
  // XML text cannot hold a bare ampersand, so this expects the entity already decoded.
  EXPECT_EQ(Rejeitada.xMsg, "Verifique a numeração & a série");
  EXPECT_EQ(Resposta.ProtDFe.LeItem(2).cStat, 302);
}

TEST(RetConsReciDFe, ProtocolosSoDeLoteProcessado) {
  const std::string Protocolo =
      "<protMDFe "
      "versao=\"3.00\"><infProt><chMDFe>1</chMDFe><cStat>100</cStat></infProt></protMDFe>";
  TRetConsReciDFe EmProcessamento("MDFe");
  // The protocol comes after the closed root and the status is 105, not 104: the reply is read
  // successfully but yields no items.
  EmProcessamento.Leitor.Arquivo =
      "<retConsReciMDFe versao=\"3.00\"><cStat>105</cStat></retConsReciMDFe>" + Protocolo;
  ASSERT_TRUE(EmProcessamento.LeXml());
  EXPECT_EQ(EmProcessamento.ProtDFe.Quantidade(), 0u);

  TRetConsReciDFe SemInfProt("MDFe");
  SemInfProt.Leitor.Arquivo = "<retConsReciMDFe versao=\"3.00\"><cStat>104</cStat>" + Protocolo +
                              "<protMDFe versao=\"3.00\"><assinado/></protMDFe></retConsReciMDFe>";
  ASSERT_TRUE(SemInfProt.LeXml());
  ASSERT_EQ(SemInfProt.ProtDFe.Quantidade(), 2u);
  EXPECT_EQ(SemInfProt.ProtDFe.LeItem(0).chDFe, "1");
  // A protocol without infProt still takes its place in the list, with its raw XML kept and its
  // fields at their defaults, so positions match the reply.
  const TProtDFeCollectionItem& Vazio = SemInfProt.ProtDFe.LeItem(1);
  EXPECT_EQ(Vazio.XmlProtocolo, "<protMDFe versao=\"3.00\"><assinado/></protMDFe>");
  EXPECT_EQ(Vazio.cStat, 0);
  EXPECT_EQ(Vazio.chDFe, "");

  TRetConsReciDFe SemRaiz("NFe");
  // A reader set up for "NFe" refuses an MDFe root, even with status 104 inside.
  SemRaiz.Leitor.Arquivo = "<retConsReciMDFe><cStat>104</cStat></retConsReciMDFe>";
  EXPECT_FALSE(SemRaiz.LeXml());
}
