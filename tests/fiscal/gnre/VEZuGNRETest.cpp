/*
 * Tests the GNRE component as a whole, starting from the component and temporary folder of the
 * fixture: signing, file names, generating and saving, status notices and the two-way link with
 * the guide printer. Expected errors go through Falha, which turns an exception into its message
 * so that type and wording are checked in one comparison.
 */
#include <gtest/gtest.h>

#include "fiscal/gnre/VEZuGNRE.h"
#include "tests/fiscal/gnre/AmbienteGNRE.h"

namespace {

class VEZuGNRE : public AmbienteGNRE {};

// Another kind of document component.
class TOutroDFe : public TVEZuDFe {};

// Returns the message of a thrown TErro, or an empty string when Acao throws nothing. An exception
// of another type is not caught here and fails the test.
template <class TErro>
std::string Falha(const std::function<void()>& Acao) {
  try {
    Acao();
  } catch (const TErro& E) {
    return E.what();
  }
  return {};
}

}  // namespace

TEST_F(VEZuGNRE, AssinaConfereORaizDoCnpj) {
  Guia& G = AdicionaGuia();
  G.GNRE.c03_idContribuinteEmitente = "11222333000181";
  EXPECT_EQ(Falha<EVEZuDFeException>([&] { G.Assina(); }),
            "O CNPJ do Documento é diferente do CNPJ do Certificado Digital");
  // A refused signature leaves no signed text behind.
  EXPECT_EQ(G.XmlAssinado, "");
  G.GNRE.c03_idContribuinteEmitente = "12345678000276";  // same root, another branch
  G.Assina();
  EXPECT_TRUE(G.XmlAssinado.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?><TDadosGNRE>"));
  EXPECT_EQ(G.XmlOriginal, G.XmlAssinado);
}

TEST_F(VEZuGNRE, NomesDosArquivos) {
  Guia& G = AdicionaGuia("GUIA-12/7");
  // Only the digits of the identifier go into the name: GUIA-12/7 gives 127.
  EXPECT_EQ(G.CalculaNomeArquivo(), "127-gnre.xml");
  EXPECT_EQ(G.CalculaNomeArquivoCompleto("x.xml", "/tmp/pasta"), "/tmp/pasta/x.xml");
  // No digit is left of this identifier, so there is no name to build and the call throws.
  G.GNRE.c42_identificadorGuia = "SEM";
  EXPECT_EQ(Falha<EVEZuGNREException>([&] { G.CalculaNomeArquivo(); }),
            "ID Inválido. Impossível Salvar XML");
}

TEST_F(VEZuGNRE, GeraXmlSalvaEGuardaAlertas) {
  TArquivosConfGNRE& Arquivos = GNRE->Configuracoes().Arquivos();
  Arquivos.SalvarApenasGNREProcessadas = true;
  Arquivos.PathGNRE = (FPasta / "gnre").string();
  Guia& G = AdicionaGuia("77");
  // A missing UF does not stop the generation; it is reported in Alertas while the XML is still
  // returned and saved.
  G.GNRE.c01_UfFavorecida.clear();
  const std::string Xml = G.GeraXml();
  EXPECT_EQ(Xml, G.XmlOriginal);
  EXPECT_EQ(G.XmlAssinado, "");
  EXPECT_NE(G.Alertas.find("Nenhum valor informado"), std::string::npos) << G.Alertas;
  const fs::path Arquivo = FPasta / "gnre" / "77-gnre.xml";
  ASSERT_TRUE(fs::exists(Arquivo));
  // Removed so that its presence after Assina proves a new save.
  fs::remove(Arquivo);
  G.Assina();
  // Assina's generation saves, its prepared text does not.
  EXPECT_TRUE(fs::exists(Arquivo));
  EXPECT_FALSE(G.XmlAssinado.empty());
}

TEST_F(VEZuGNRE, StatusAvisaSoNaMudanca) {
  int Avisos = 0;
  GNRE->OnStatusChange = [&] { ++Avisos; };
  GNRE->AtribuiStatus(stGNRERecepcao);
  GNRE->AtribuiStatus(stGNRERecepcao);
  GNRE->AtribuiStatus(stGNREIdle);
  // The repeated status is silent, so three calls give two notices.
  EXPECT_EQ(Avisos, 2);
  EXPECT_EQ(GNRE->ObtemNomeModeloDFe(), "GNRE");
  EXPECT_EQ(GNRE->ObtemNamespaceUri(), "http://www.gnre.pe.gov.br");
  EXPECT_EQ(GNRE->ObtemSchemaDoServico("GNRERetRecepcao"), "retGNRE");
  EXPECT_EQ(GNRE->ObtemSchemaDoServico("Outro"), "");
}

TEST_F(VEZuGNRE, ColecoesExigemOComponente) {
  TOutroDFe Outro;
  // The two collections refuse a foreign owner with different exception types and slightly
  // different texts.
  EXPECT_EQ(Falha<EVEZuGNREException>([&] { TGuias Guias(Outro); }),
            "AOwner deve ser do tipo TVEZuGNRE");
  EXPECT_EQ(Falha<EVEZuException>([&] { TGuiasRetorno Guias(Outro); }),
            "AOwner deve ser do tipo TGNRE.");
}

TEST_F(VEZuGNRE, LigacaoComAImpressao) {
  Guia& G = AdicionaGuia();
  EXPECT_EQ(Falha<EVEZuGNREException>([&] { G.Imprime(); }), "Componente FGNREGuia não associado.");
  auto Impressao = std::make_unique<TGuiaTeste>();
  // Setting the link from the printer's side also sets it in the component.
  Impressao->AtribuiVEZuGNRE(GNRE.get());
  EXPECT_EQ(GNRE->GNREGuia(), Impressao.get());
  TOutroDFe Outro;
  EXPECT_EQ(Falha<EVEZuException>([&] { Impressao->AtribuiVEZuGNRE(&Outro); }),
            "VEZuGNREGuia.GNRE deve ser do tipo TVEZuGNRE");
  // The refused assignment left the earlier link in place.
  EXPECT_EQ(Impressao->VEZuGNRE(), GNRE.get());
  G.Imprime();
  EXPECT_EQ(Impressao->Impressoes, 1);

  TVEZuGNRE Segundo;
  // Linking from the component's side moves the printer over, and the first component lets go of
  // it.
  Segundo.AtribuiGNREGuia(Impressao.get());
  EXPECT_EQ(Impressao->VEZuGNRE(), &Segundo);
  EXPECT_EQ(GNRE->GNREGuia(), nullptr);
  // Neither side owns the other: whichever is destroyed first clears the pointer held by the
  // survivor, here the component and below, with Terceiro, the printer.
  Impressao.reset();
  EXPECT_EQ(Segundo.GNREGuia(), nullptr);

  TVEZuGNREGuiaClass Base;
  {
    TVEZuGNRE Terceiro;
    Base.AtribuiVEZuGNRE(&Terceiro);
  }
  EXPECT_EQ(Base.VEZuGNRE(), nullptr);
  // The base class cannot print; its methods throw with their own name as message, so a real
  // printer has to override them.
  EXPECT_EQ(Falha<EVEZuException>([&] { Base.Imprimir(); }), "Imprimir");
  EXPECT_EQ(Falha<EVEZuException>([&] { Base.ImprimirPDF(); }), "ImprimirPDF");
}
