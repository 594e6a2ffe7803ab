/*
 * Covers fintelISS in its two registered layouts, 2.00 and 2.02: the configuration each one gets,
 * the envelopes, the tidying of answers and the service list that 2.02 writes. Municipio selects
 * the layout and must come before a test reads or changes the provider's configuration. The writer
 * tests build their notes with NotaComItens, pass them to Rps and inspect the text, with Conta for
 * elements that must occur an exact number of times.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TestefintelISS {

using O = TOperacaoNFSe;

class fintelISS : public TBancadaABRASF {
protected:
  // A note of the fixture with the items' descriptions, each of value 10.
  TNotaFiscal& NotaComItens(const std::vector<std::string>& Descricoes) {
    TNotaFiscal& Nota = NovaNota();
    for (const std::string& Descricao : Descricoes) {
      // AdicionaItem puts the new item into the note and hands back a reference, so the
      // assignments below change the note itself. An empty Descricoes skips the loop and leaves
      // the note without items.
      TItemServicoCollectionItem& Item = Nota.NFSe.Servico.ItemServico.AdicionaItem();
      Item.Descricao = Descricao;
      Item.ValorTotal = 10;
      Item.BaseCalculo = 10;
      Item.Aliquota = 2;
    }
    return Nota;
  }
  // Shared by both layouts, whose operations are the same. The range query is ConsultarNfseFaixa
  // here.
  static std::vector<TCasoEnvelope> Casos() {
    return {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
            {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
            {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
            {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
            {O::opConsultarNFSePorFaixa, "ConsultarNfseFaixa", "ConsultarNfseFaixaResposta"},
            {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
            {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
             "ConsultarNfseServicoPrestadoResposta"},
            {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
             "ConsultarNfseServicoTomadoResposta"},
            {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
            {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"}};
  }
};

// Counts the occurrences of Trecho. The search moves on by one character after a hit, so
// overlapping ones count too: "aa" occurs twice in "aaa". That makes no difference for complete
// tags, which can't overlap themselves.
size_t Conta(const std::string& Texto, const std::string& Trecho) {
  size_t N = 0;
  for (size_t P = Texto.find(Trecho); P != std::string::npos; P = Texto.find(Trecho, P + 1)) ++N;
  return N;
}

TEST_F(fintelISS, LinhasDoRegistro) {
  // Versions 2.01 and 1.00 have no entry and yield a null provider. They aren't mapped to a
  // neighbouring version.
  const struct {
    const char* Versao;
    bool Cria;
    const char* AtribVerLote;
  } Tabela[] = {{"2.00", true, "versao"}, {"2.02", true, ""}, {"2.01", false, ""},
                {"1.00", false, ""}};
  for (const auto& Caso : Tabela) {
    SCOPED_TRACE(Caso.Versao);
    Municipio("fintelISS", Caso.Versao);
    // The checks further down need a provider, so a version without one ends its turn here.
    if (!Caso.Cria) {
      EXPECT_EQ(C->Provider(), nullptr);
      continue;
    }
    ASSERT_NE(C->Provider(), nullptr);
    // Both layouts send 2.02 as the data version. What separates them is the version attribute of
    // the batch and the signature of the RPS.
    EXPECT_EQ(Provedor().PegaConfigWebServices().VersaoDados, "2.02");
    EXPECT_EQ(Provedor().PegaConfigWebServices().AtribVerLote, Caso.AtribVerLote);
    EXPECT_EQ(Provedor().PegaConfigSchemas().Recepcionar, "nfseV202.xsd");
    // The schemas of the municipality in its own folder.
    const std::string Pasta = Provedor().MontaPathSchema();
    // The slash belongs to the comparison: the path must end in the municipality's code as a
    // complete folder name. A path shorter than that would make substr throw.
    const std::string Codigo =
        std::to_string(C->Configuracoes().Geral().CodigoMunicipio()) + "/";
    EXPECT_EQ(Pasta.substr(Pasta.size() - Codigo.size()), Codigo) << Pasta;
    // Versao becomes a std::string because comparing two char pointers with == would compare
    // addresses and not text.
    EXPECT_EQ(Provedor().PegaConfigAssinar().Rps, std::string(Caso.Versao) == "2.00");
  }
}

// 2.02's namespace is the production XMLNameSpace in either environment.
TEST_F(fintelISS, NamespaceDe202) {
  for (const bool Homologacao : {false, true}) {
    Municipio("fintelISS", "2.02", Homologacao);
    // The false is fixed and doesn't follow Homologacao, so both passes expect the same value.
    const std::string N = ValorPapel("XMLNameSpace", false);
    EXPECT_EQ(Provedor().PegaConfigMsgDados().XmlRps.xmlns, N);
    EXPECT_EQ(Provedor().PegaConfigMsgDados().LoteRps.xmlns, N);
    EXPECT_NE(Provedor().PegaConfigMsgDados().DadosCabecalho.find("xmlns=\"" + N + "\""),
              std::string::npos);
  }
  // 2.00 is the contrast: it keeps the general ABRASF namespace even in homologation.
  Municipio("fintelISS", "2.00", true);
  EXPECT_EQ(Provedor().PegaConfigMsgDados().XmlRps.xmlns, "http://www.abrasf.org.br/nfse.xsd");
}

TEST_F(fintelISS, Envelopes) {
  ConfereEnvelopes("fintelISS", "2.00", "{Op}Result", Casos());
  ConfereEnvelopes("fintelISS", "2.02", "{Op}Result", Casos());
}

// Every nil marker of an answer goes.
TEST_F(fintelISS, MarcasNilRemovidas) {
  Municipio("fintelISS", "2.00");
  // The inner answer travels as escaped text, while the xsi prefix is declared on the envelope
  // alone. Once that text is taken out, a remaining xsi:nil would use an undeclared prefix.
  Responde([](O) {
    return std::string(
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><s:Body>"
        "<ConsultarLoteRpsResponse><ConsultarLoteRpsResult>&lt;ConsultarLoteRpsResposta&gt;"
        "&lt;ValorDeducoes xsi:nil=\"true\"/&gt;&lt;ValorIss xsi:nil=\"true\"/&gt;"
        "&lt;/ConsultarLoteRpsResposta&gt;</ConsultarLoteRpsResult></ConsultarLoteRpsResponse>"
        "</s:Body></s:Envelope>");
  });
  const auto W = ServicoWeb(O::opConsultarLote);
  // Just the attribute goes. The elements that carried it stay, empty.
  EXPECT_EQ(Chama(*W, O::opConsultarLote, "<c/>", "<m/>"),
            "<ConsultarLoteRpsResposta><ValorDeducoes/><ValorIss/></ConsultarLoteRpsResposta>");
}

// 2.02: "ListaServicos" after "Rps", one "Servico" per item with its own
// values and description, no "Servico" of the note, the totals at the end.
TEST_F(fintelISS, ListaDeServicos202) {
  Municipio("fintelISS", "2.02");
  // Changed after Municipio, as it belongs to the selected provider. The semicolon in the first
  // description is the line break of the input, so Primeiro;item is written as Primeiro|item.
  Provedor().PegaConfigGeral().QuebradeLinha = "|";
  TNotaFiscal& Nota = NotaComItens({"Primeiro;item", "Segundo", "Terceiro"});
  // Set once on the note and expected in all three services, reduced to its digits: 6201-5/01
  // becomes 6201501.
  Nota.NFSe.Servico.CodigoCnae = "6201-5/01";
  const std::string Xml = Rps(Nota.NFSe);
  // Three items must give exactly three elements. A fourth would be the service of the note
  // itself.
  EXPECT_EQ(Conta(Xml, "<Servico>"), 3u) << Xml;
  // The closing bracket keeps ValoresServico, the block of totals, out of this count.
  EXPECT_EQ(Conta(Xml, "<Valores>"), 3u) << Xml;
  EXPECT_EQ(Conta(Xml, "<ItemListaServico>01.01</ItemListaServico>"), 3u) << Xml;
  EXPECT_EQ(Conta(Xml, "<CodigoCnae>6201501</CodigoCnae>"), 3u) << Xml;
  EXPECT_NE(Xml.find("<Discriminacao>Primeiro|item</Discriminacao>"), std::string::npos) << Xml;
  EXPECT_NE(Xml.find("<Discriminacao>Terceiro</Discriminacao>"), std::string::npos) << Xml;
  // The tax isn't calculated while writing: the items have base 10 and rate 2 but no tax value,
  // and 0.00 is expected, not 0.20.
  EXPECT_NE(Xml.find("<Valores><ValorServicos>10.00</ValorServicos><ValorDeducoes>0.00"
                     "</ValorDeducoes><ValorIss>0.00</ValorIss>"),
            std::string::npos)
      << Xml;
  // From here on the local Rps hides the fixture's method of that name, so the note can't be
  // written again further down in this test.
  const size_t Rps = Xml.find("</Rps>"), Lista = Xml.find("<ListaServicos>"),
               Competencia = Xml.find("<Competencia>");
  EXPECT_LT(Rps, Lista);
  // Also catches a missing list: its position would be npos, the largest size_t, which passes the
  // comparison above but can't be less than another position.
  EXPECT_LT(Lista, Competencia);
  EXPECT_NE(Xml.find("<ValoresServico><ValorPis>0.00</ValorPis>"), std::string::npos) << Xml;
  // The three items add up to 30.00, so the closing total of 100.00 isn't their sum.
  EXPECT_NE(Xml.find("<ValorServicos>100.00</ValorServicos></ValoresServico>"), std::string::npos)
      << Xml;
  // The Id, made of the number 123 and the series A, sits on the inner Rps and not on the
  // declaration around it.
  EXPECT_NE(Xml.find("<Rps Id=\"rps123A\">"), std::string::npos) << Xml;
  EXPECT_EQ(Xml.find("<InfDeclaracaoPrestacaoServico Id="), std::string::npos) << Xml;
  EXPECT_NE(Xml.find("<TomadorServico>"), std::string::npos) << Xml;
}

TEST_F(fintelISS, SemItens202) {
  // Without items the list is still written, as an empty element, and the service of the note
  // doesn't take its place.
  Municipio("fintelISS", "2.02");
  TNotaFiscal& Nota = NotaComItens({});
  const std::string Xml = Rps(Nota.NFSe);
  EXPECT_NE(Xml.find("<ListaServicos/>"), std::string::npos) << Xml;
  EXPECT_EQ(Xml.find("<Servico>"), std::string::npos) << Xml;
}

// In 3304557 the description goes unprepared, but escaped.
TEST_F(fintelISS, DescricaoLivreEscapada) {
  Municipio("fintelISS", "2.02");
  TNotaFiscal& Nota = NotaComItens({"Ação  <dupla> & cia"});
  // The rule looks at the municipality in the provider's address on the note, so the code is set
  // there and not in the configuration. The two spaces in the description must survive, while the
  // angle brackets and the ampersand must be escaped.
  Nota.NFSe.Prestador.Endereco.CodigoMunicipio = "3304557";
  const std::string Xml = Rps(Nota.NFSe);
  EXPECT_NE(Xml.find("<Discriminacao>Ação  &lt;dupla&gt; &amp; cia</Discriminacao>"),
            std::string::npos)
      << Xml;
}

}  // namespace TestefintelISS
}  // namespace
