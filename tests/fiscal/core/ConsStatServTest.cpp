/*
 * Checks the service-status request and its reply, for NFe and for MDFe. The request tests fill
 * the fields, call GeraXml and compare the text left in Gerador or the alerts it gathered; the
 * reply tests load a text into Leitor.Arquivo, call LeXml and compare the fields. A suffix given
 * to the constructor selects the root element, so the same classes serve both documents.
 */
#include "fiscal/core/ConsStatServ.h"

#include <gtest/gtest.h>

#include "platform/base/DataHora.h"
#include "tests/fiscal/core/EsquemaXml.h"

namespace {


}  // namespace

TEST(ConsStatServ, PedidoDaNFe) {
  TConsStatServ Pedido("4.00", AtributoNamespaceNFe, "", true);
  Pedido.tpAmb = taHomologacao;
  Pedido.cUF = 5;
  ASSERT_TRUE(Pedido.GeraXml());
  // A reference, not a copy: the second GeraXml rewrites the same member, so the schema check sees
  // the request with cUF 35, not the one with 05.
  const std::string& Xml = Pedido.Gerador.ArquivoFormatoXML;
  EXPECT_EQ(Xml,
            "<consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
            "<tpAmb>2</tpAmb><cUF>05</cUF><xServ>STATUS</xServ></consStatServ>");
  Pedido.cUF = 35;
  ASSERT_TRUE(Pedido.GeraXml());
  EXPECT_EQ(ValidaContraEsquema(Xml, "consStatServ_v4.00.xsd"), "");
}

TEST(ConsStatServ, PedidoDoMDFeSemUF) {
  TConsStatServ Pedido("3.00", "xmlns=\"http://www.portalfiscal.inf.br/mdfe\"", "MDFe", false);
  // The constructor's last argument is false here, so cUF 43 is set but no cUF element comes out.
  // tpAmb is left at its initial value, which is written as 1.
  Pedido.cUF = 43;
  ASSERT_TRUE(Pedido.GeraXml());
  EXPECT_EQ(Pedido.Gerador.ArquivoFormatoXML,
            "<consStatServMDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\">"
            "<tpAmb>1</tpAmb><xServ>STATUS</xServ></consStatServMDFe>");
}

TEST(ConsStatServ, UFInvalidaEAlerta) {
  TConsStatServ Pedido("4.00", AtributoNamespaceNFe, "", true);
  // cUF is written with two digits, so 350 does not fit: GeraXml returns false and leaves one
  // alert.
  Pedido.cUF = 350;
  EXPECT_FALSE(Pedido.GeraXml());
  EXPECT_EQ(Pedido.Gerador.ListaDeAlertas.size(), 1u);
}

TEST(RetConsStatServ, RespostaDaNFe) {
  TRetConsStatServ Resposta("");
  Resposta.Leitor.Arquivo = LeFixture("fiscal/respostas/retConsStatServ.xml");
  ASSERT_TRUE(Resposta.LeXml());
  EXPECT_EQ(Resposta.versao, "4.00");
  EXPECT_EQ(Resposta.tpAmb, taHomologacao);
  EXPECT_EQ(Resposta.verAplic, "SP_NFE_PL009_V4");
  EXPECT_EQ(Resposta.cStat, 107);
  EXPECT_EQ(Resposta.xMotivo, "Serviço em Operação");
  EXPECT_EQ(Resposta.cUF, 35);
  EXPECT_DOUBLE_EQ(Resposta.dhRecbto, EncodeDate(2024, 6, 3) + EncodeTime(10, 15, 42, 0));
  EXPECT_EQ(Resposta.tMed, 1);
  EXPECT_EQ(Resposta.dhRetorno, 0);
  EXPECT_EQ(Resposta.xObs, "");
}

TEST(RetConsStatServ, RespostaDoMDFe) {
  const std::string Texto = LeFixture("fiscal/respostas/retConsStatServMDFe.xml");
  TRetConsStatServ DaNFe("");
  DaNFe.Leitor.Arquivo = Texto;
  // With an empty suffix the MDFe root is refused, though the same text reads well with the suffix
  // below.
  EXPECT_FALSE(DaNFe.LeXml());

  TRetConsStatServ Resposta("MDFe");
  Resposta.Leitor.Arquivo = Texto;
  ASSERT_TRUE(Resposta.LeXml());
  EXPECT_EQ(Resposta.versao, "3.00");
  EXPECT_EQ(Resposta.tpAmb, taProducao);
  EXPECT_EQ(Resposta.cStat, 108);
  EXPECT_EQ(Resposta.tMed, 5);
  EXPECT_DOUBLE_EQ(Resposta.dhRetorno, EncodeDate(2024, 6, 3) + EncodeTime(23, 30, 0, 0));
  EXPECT_EQ(Resposta.xObs, "Manutenção programada");
}

TEST(RetConsStatServ, ConteudoIlegivel) {
  TRetConsStatServ Resposta("");
  Resposta.Leitor.Arquivo =
      "<retConsStatServ "
      "versao=\"4.00\"><cStat>107</cStat><dhRecbto>ontem</dhRecbto></retConsStatServ>";
  EXPECT_FALSE(Resposta.LeXml());
  EXPECT_EQ(Resposta.cStat, 107);  // what was read before the failure stays
}
