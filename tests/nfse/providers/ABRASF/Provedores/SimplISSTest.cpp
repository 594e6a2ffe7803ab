/*
 * Checks the SimplISS provider in versions 1.00 and 2.03, from the envelope tables to complete
 * batches, message rewrites, service items, free text and tax regimes. In 1.00 a message is
 * validated under the prefix "nfse" and its root is changed to "sis" before it leaves, with the
 * login added to the envelope. The batch test follows that whole path, with real schema files
 * written to the bench folder, and then searches the saved files and the log for the password. The
 * tests for 2.03 mostly write or read a single RPS or note and compare fragments of text.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/providers/ABRASF/Provedores/SimplISS.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteSimplISS {

// The namespace of the 1.00 messages. The schema written by the batch test must declare the same
// target, and the roots written by the provider carry it.
const char* const Mensagens = "http://simpliss.teste/Nfse/arquivos/nfse_3.xsd";

class SimplISS : public TBancadaABRASF {
protected:
  void SetUp() override {
    TBancadaABRASF::SetUp();
    TEmitenteConfNFSe& E = C->Configuracoes().Geral().Emitente;
    E.WSUser = "usuario";
    E.WSSenha = "segredo";
  }

  // The answer as the service sends it: the message as markup in the result.
  static std::string Envelope(const std::string& Op, const std::string& Resposta) {
    return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><" + Op +
           "Response><" + Op + "Result>" + Resposta + "</" + Op + "Result></" + Op +
           "Response></s:Body></s:Envelope>";
  }
};

// The content of the first element Nome of the text, without the element.
std::string ConteudoDe(const std::string& Texto, const std::string& Nome) {
  // The name is matched as a prefix so that a tag with attributes is found too; a longer name with
  // the same beginning would match as well. An element not found gives an empty text.
  const size_t Abre = Texto.find("<" + Nome);
  if (Abre == std::string::npos) return {};
  const size_t Inicio = Texto.find('>', Abre) + 1;
  // The content ends at the first closing tag of that name, so an element nested in another of the
  // same name would cut it short.
  return Texto.substr(Inicio, Texto.find("</" + Nome + ">", Inicio) - Inicio);
}

size_t Ocorrencias(const std::string& Texto, const std::string& Trecho) {
  size_t N = 0;
  // The search resumes one character after each match, so overlapping matches count too. The
  // fragment must not be empty.
  for (size_t P = Texto.find(Trecho); P != std::string::npos; P = Texto.find(Trecho, P + 1)) ++N;
  return N;
}

TEST_F(SimplISS, LinhasDoRegistro) {
  // Exactly 1.00 and 2.03 are served; the neighbours 2.02 and 2.04 give no provider.
  const struct {
    const char* Versao;
    bool Cria;
  } Casos[] = {{"1.00", true}, {"2.03", true}, {"2.02", false}, {"2.04", false}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Versao);
    Municipio("SimplISS", Caso.Versao);
    EXPECT_EQ(C->Provider() != nullptr, Caso.Cria);
  }
}

TEST_F(SimplISS, EnvelopesEResposta) {
  using O = TOperacaoNFSe;
  // The service sends the message as markup in the result (see the
  // emission below); an escaped one is left in the result element.
  const auto Resultado = [](const std::string& Op, const std::string& Resposta) {
    return "<" + Op + "Result>&lt;" + Resposta + "&gt;&lt;ok/&gt;&lt;/" + Resposta + "&gt;</" +
           Op + "Result>";
  };
  // Each 1.00 row needs its own expected text, so the rows are built in a loop from operation,
  // name and answer instead of being written out.
  std::vector<TCasoEnvelope> Casos100;
  for (const auto& [Servico, Op, Resposta] :
       std::vector<std::tuple<O, std::string, std::string>>{
           {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
           {O::opConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"},
           {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
           {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
           {O::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"},
           {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"}})
    Casos100.push_back({Servico, Op, Resposta, Resultado(Op, Resposta)});
  ConfereEnvelopes("SimplISS", "1.00", "{Op}Result", Casos100);
  // Version 2.03 returns its answer in outputXML, whatever the operation, so the rows need no
  // fourth field. Two queries change name as well: ConsultarNfsePorRps becomes ConsultarNfseRps,
  // and there is now one by range.
  ConfereEnvelopes(
      "SimplISS", "2.03", "outputXML",
      {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
       {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
       {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSePorFaixa, "ConsultarNfseFaixa", "ConsultarNfseFaixaResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfseRps", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
        "ConsultarNfseServicoPrestadoResposta"},
       {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
        "ConsultarNfseServicoTomadoResposta"},
       {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
       {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"}});
}

// The batch is validated against the provider's schema with its "nfse" root
// (a schema of another root refuses it) and leaves under "sis"; the login
// follows it, escaped once, and the password is in no saved file nor log
// line, in any of its forms.
TEST_F(SimplISS, LoteValidadoComNfseEEnviadoComSis) {
  // Writes a schema that accepts a root of the given name with any content, so only the root and
  // its namespace decide the validation. The second call replaces the file of the first, and the
  // stream is closed at the end of the statement, so the file is complete before the provider
  // reads it.
  const auto Esquema = [&](const std::string& Raiz) {
    std::filesystem::create_directories(FPasta / "schemas");
    std::ofstream(FPasta / "schemas" / "nfse_3.xsd")
        << "<xsd:schema xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\""
        << Mensagens << "\" elementFormDefault=\"qualified\"><xsd:element name=\"" << Raiz
        << "\"><xsd:complexType><xsd:sequence><xsd:any processContents=\"skip\" "
           "maxOccurs=\"unbounded\"/></xsd:sequence></xsd:complexType></xsd:element>"
           "</xsd:schema>";
  };
  // First the refusal: the schema knows only the root "Outro", so the batch must end with the
  // single error X800. This proves that the validation really runs, and gives the later success
  // its meaning.
  Esquema("Outro");
  Municipio("SimplISS", "1.00");
  NovaNota();
  TNFSeEmiteResponse& Lote = C->WebService().GerarLote;
  Lote.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  Lote.NumeroLote = "1";
  C->ProvedorSelecionado().GeraLote();
  ASSERT_EQ(Lote.Erros.Count(), 1u);
  EXPECT_EQ(Lote.Erros.PegaItem(0).Codigo, "X800");

  Esquema("EnviarLoteRpsEnvio");
  // The refusal is cleared from the response, and mode and number are set again before the second
  // attempt.
  Lote.Limpa();
  Lote.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  Lote.NumeroLote = "1";
  C->ProvedorSelecionado().GeraLote();
  ASSERT_EQ(Lote.Erros.Count(), 0u) << Lote.Erros.PegaItem(0).Descricao;
  EXPECT_EQ(Lote.Alertas.Count(), 0u);
  // The root already has "sis" and no namespace declaration, while its children keep "nfse". The
  // schema above expects the root in the "nfse" namespace, so the change comes after the
  // validation.
  ASSERT_EQ(Lote.XmlEnvio.rfind("<sis:EnviarLoteRpsEnvio><nfse:LoteRps id=\"Lote_1\">", 0), 0u)
      << Lote.XmlEnvio;
  // Kept for the comparison with the request sent later: both must hold the same batch.
  const std::string Conteudo = ConteudoDe(Lote.XmlEnvio, "sis:EnviarLoteRpsEnvio");

  TConfiguracoesNFSe& Conf = C->Configuracoes();
  // With saving on, the emission leaves files on disk, which the search at the end needs.
  Conf.Geral().Salvar = true;
  TEmitenteConfNFSe& E = Conf.Geral().Emitente;
  // Both values contain characters that XML reserves. Escaped once, the password is
  // s&lt;nh&amp;&quot;a; a second pass would turn &lt; into &amp;lt; and the comparison of the
  // body would fail.
  E.WSUser = "us<er";
  E.WSSenha = "s<nh&\"a";
  Responde([&](TOperacaoNFSe) {
    return Envelope("RecepcionarLoteRps",
                    "<EnviarLoteRpsResposta><NumeroLote>1</NumeroLote><DataRecebimento>"
                    "2024-03-15T10:30:00</DataRecebimento><Protocolo>P1</Protocolo>"
                    "</EnviarLoteRpsResposta>");
  });
  C->Emite("1", TModoEnvioNFSe::envLoteAssincrono, false);
  const TNFSeEmiteResponse& R = C->WebService().Emite;
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_EQ(R.Protocolo, "P1");
  const std::string Corpo = Recebidas().back().Corpo;
  // The login stands beside the message and not within it: pParam follows the closing tag of the
  // batch, inside the element of the operation.
  EXPECT_NE(Corpo.find("<sis:RecepcionarLoteRps><sis:EnviarLoteRpsEnvio>" + Conteudo +
                       "</sis:EnviarLoteRpsEnvio><sis:pParam><sis1:P1>us&lt;er</sis1:P1>"
                       "<sis1:P2>s&lt;nh&amp;&quot;a</sis1:P2></sis:pParam>"
                       "</sis:RecepcionarLoteRps>"),
            std::string::npos)
      << Corpo;

  int Arquivos = 0;
  for (const auto& Entrada : std::filesystem::recursive_directory_iterator(FPasta)) {
    // Only the XML files are read, which leaves out the schema written above.
    if (!Entrada.is_regular_file() || Entrada.path().extension() != ".xml") continue;
    ++Arquivos;
    std::ifstream Arquivo(Entrada.path(), std::ios::binary);
    const std::string Texto((std::istreambuf_iterator<char>(Arquivo)), {});
    SCOPED_TRACE(Entrada.path().string());
    // The password is searched in each form FormasDoSegredo returns, as an escaped copy in a file
    // would not match the plain text.
    for (const std::string& Forma : FormasDoSegredo(E.WSSenha))
      EXPECT_EQ(Texto.find(Forma), std::string::npos) << Forma;
  }
  // Guards the loop itself: without files it would pass having checked nothing.
  EXPECT_GT(Arquivos, 1);
  for (const std::string& Linha : Log)
    for (const std::string& Forma : FormasDoSegredo(E.WSSenha))
      EXPECT_EQ(Linha.find(Forma), std::string::npos) << Linha;
}

TEST_F(SimplISS, RaizTrocadaSoNoNomeEsperado) {
  Municipio("SimplISS", "1.00");
  const auto& Reescritas = Provedor().Perfil()->Reescritas;
  const std::string Uri = Mensagens;
  // Each row holds the message as validated and as sent. When the root has the expected name, it
  // loses its attributes and takes "sis", and the content stays as it was. The row with a="1" has
  // two spaces before xmlns, so the match cannot depend on exact spacing.
  const struct {
    TOperacaoNFSe Servico;
    std::string Validado, Enviado;
  } Casos[] = {
      {TOperacaoNFSe::opCancelarNFSe,
       "<nfse:CancelarNfseEnvio xmlns:nfse=\"" + Uri + "\"><nfse:Pedido/></nfse:CancelarNfseEnvio>",
       "<sis:CancelarNfseEnvio><nfse:Pedido/></sis:CancelarNfseEnvio>"},
      // Other attributes on the root are dropped all the same.
      {TOperacaoNFSe::opConsultarLote,
       "<nfse:ConsultarLoteRpsEnvio a=\"1\"  xmlns:nfse=\"" + Uri +
           "\"><nfse:Protocolo>9</nfse:Protocolo></nfse:ConsultarLoteRpsEnvio>",
       "<sis:ConsultarLoteRpsEnvio><nfse:Protocolo>9</nfse:Protocolo></sis:ConsultarLoteRpsEnvio>"},
      // Another root, or the RPS generation, is sent as validated.
      {TOperacaoNFSe::opConsultarLote, "<nfse:Outro><x/></nfse:Outro>",
       "<nfse:Outro><x/></nfse:Outro>"},
      {TOperacaoNFSe::opGerarNFSe, "<nfse:GerarNfseEnvio><x/></nfse:GerarNfseEnvio>",
       "<nfse:GerarNfseEnvio><x/></nfse:GerarNfseEnvio>"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Validado);
    // The third argument separates the two stages: with true the text must come back unchanged,
    // with false the root is rewritten.
    EXPECT_EQ(AplicaReescritas(Reescritas, Caso.Servico, true, Caso.Validado), Caso.Validado);
    EXPECT_EQ(AplicaReescritas(Reescritas, Caso.Servico, false, Caso.Validado), Caso.Enviado);
  }
}

TEST_F(SimplISS, ItensDoServico) {
  // The limit is 999, so the rows stand on both sides of it: 999 gives no alert and 1000 does.
  const struct {
    size_t Itens;
    bool Alerta;
  } Casos[] = {{0, false}, {2, false}, {999, false}, {1000, true}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Itens);
    Municipio("SimplISS", "1.00");
    TNotaFiscal& Nota = NovaNota();
    for (size_t I = 0; I < Caso.Itens; ++I) {
      TItemServicoCollectionItem& Item = Nota.NFSe.Servico.ItemServico.AdicionaItem();
      Item.Descricao = "Item " + std::to_string(I);
      Item.Quantidade = 2;
      Item.ValorUnitario = 12.5;
    }
    std::string Xml, Alertas;
    // Called directly because the test needs the alerts as well as the XML.
    Provedor().GeraXmlRps(Nota.NFSe, Xml, Alertas);
    // The alert does not cut the list: with 1000 items, 1000 elements are still written.
    EXPECT_EQ(Ocorrencias(Xml, "<nfse:ItensServico>"), Caso.Itens);
    EXPECT_EQ(Alertas.find("Número de ocorrências maior que o máximo permitido - Máximo 999") !=
                  std::string::npos,
              Caso.Alerta)
        << Alertas;
    // The exact layout is checked on the small row only. Items follow the municipality code in the
    // order they were added, with two decimals: 2 becomes 2.00 and 12.5 becomes 12.50.
    if (Caso.Itens == 2) {
      EXPECT_NE(Xml.find("</nfse:CodigoMunicipio><nfse:ItensServico><nfse:Descricao>Item 0"
                         "</nfse:Descricao><nfse:Quantidade>2.00</nfse:Quantidade>"
                         "<nfse:ValorUnitario>12.50</nfse:ValorUnitario></nfse:ItensServico>"
                         "<nfse:ItensServico><nfse:Descricao>Item 1</nfse:Descricao>"),
                std::string::npos)
          << Xml;
    }
    EXPECT_EQ(Xml.rfind("<nfse:Rps xmlns:nfse=\"" + std::string(Mensagens) + "\">", 0), 0u)
        << Xml.substr(0, 200);
  }
}

TEST_F(SimplISS, RpsDaVersao203) {
  // A rate of 2.5 is written as 2.50, or as 2.5000 when the parameter asks for four decimals. The
  // second row also fills in the free text, whose & must come out as &amp;.
  const struct {
    const char* Params;
    const char* Outras;
    const char* Aliquota;
  } Casos[] = {{"", "", "<Aliquota>2.50</Aliquota>"},
               {"Aliquota4Casas:1", "Obs & mais", "<Aliquota>2.5000</Aliquota>"}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Params);
    Municipio("SimplISS", "2.03", false, true, Caso.Params);
    TNotaFiscal& Nota = NovaNota();
    Nota.NFSe.Servico.Valores.Aliquota = 2.5;
    Nota.NFSe.OutrasInformacoes = Caso.Outras;
    const std::string Xml = Rps(Nota.NFSe);
    EXPECT_NE(Xml.find(Caso.Aliquota), std::string::npos) << Xml;
    // Free text is the last element of the service. When it is empty no element is written, and
    // the service closes right after ExigibilidadeISS.
    const std::string Final = *Caso.Outras
                                  ? "<OutrasInformacoes>Obs &amp; mais</OutrasInformacoes></Servico>"
                                  : "</ExigibilidadeISS></Servico>";
    EXPECT_NE(Xml.find(Final), std::string::npos) << Xml;
    EXPECT_EQ(Ocorrencias(Xml, "<OutrasInformacoes>"), *Caso.Outras ? 1u : 0u);
  }
}

TEST_F(SimplISS, LoteDaVersao203MantemARaizDoRps) {
  Municipio("SimplISS", "2.03");
  Provedor().PegaConfigSchemas().Validar = false;
  TNotaFiscal& Nota = NovaNota();
  // The RPS is written alone first, to learn how its root tag looks before it goes into a batch.
  const std::string Escrito = Rps(Nota.NFSe);
  TNFSeEmiteResponse& R = C->WebService().GerarLote;
  R.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  R.NumeroLote = "15";
  C->ProvedorSelecionado().GeraLote();
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  // Everything up to the first ">" is the opening tag with its attributes. It must follow ListaRps
  // unchanged, so the batch may not strip the namespace or any attribute from it.
  const std::string Abertura = Escrito.substr(0, Escrito.find('>') + 1);
  EXPECT_NE(R.XmlEnvio.find("<ListaRps>" + Abertura), std::string::npos)
      << Abertura << "\n" << R.XmlEnvio;
}

TEST_F(SimplISS, OutrasInformacoesLidasDoServico) {
  // The parser removes one level of escaping, so the first row reaches the provider as &lt;br&gt;
  // and the second as a real br tag. Both become CR LF, and so does the semicolon in "B;C". In the
  // third row the text of the note itself wins over that of the service.
  const struct {
    const char* Nome;
    std::string Nota, Servico, Lido;
  } Casos[] = {
      {"escapada", "", "A&amp;lt;br&amp;gt;B", "A\r\nB"},
      {"decodificada", "", "A&lt;br&gt;B;C", "A\r\nB\r\nC"},
      {"da nota", "<OutrasInformacoes>Nota</OutrasInformacoes>", "A&lt;br&gt;B", "Nota"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    Municipio("SimplISS", "2.03");
    // The same note in every row; just the two free texts, at note level and at service level,
    // vary.
    const std::string Xml =
        "<CompNfse><Nfse versao=\"2.03\"><InfNfse Id=\"n1\"><Numero>1</Numero>"
        "<CodigoVerificacao>CV</CodigoVerificacao><DataEmissao>2024-03-15T11:00:00"
        "</DataEmissao>" + Caso.Nota +
        "<DeclaracaoPrestacaoServico><InfDeclaracaoPrestacaoServico><Competencia>2024-03-01"
        "</Competencia><Servico><Valores><ValorServicos>100.00</ValorServicos></Valores>"
        "<IssRetido>2</IssRetido><ItemListaServico>01.01</ItemListaServico><Discriminacao>D"
        "</Discriminacao><CodigoMunicipio>3550308</CodigoMunicipio><ExigibilidadeISS>1"
        "</ExigibilidadeISS><OutrasInformacoes>" + Caso.Servico +
        "</OutrasInformacoes></Servico></InfDeclaracaoPrestacaoServico>"
        "</DeclaracaoPrestacaoServico></InfNfse></Nfse></CompNfse>";
    TNFSe Nota;
    std::string Lido;
    TTipoXmlNFSe Tipo = TTipoXmlNFSe::txmlNFSe;
    ASSERT_TRUE(Provedor().LeXmlNota(Xml, Nota, Lido, Tipo));
    EXPECT_EQ(Nota.OutrasInformacoes, Caso.Lido);
  }
}

TEST_F(SimplISS, RegimesDaVersao203) {
  using R = TnfseRegimeEspecialTributacao;
  Municipio("SimplISS", "2.03");
  TVEZuNFSeXProvider& P = Provedor();
  // The regimes with empty code and description, retNenhum and retLucroReal, are those this
  // version does not write. Codes may have two digits, as 12 shows.
  const struct {
    R Valor;
    const char *Codigo, *Descricao;
  } Casos[] = {{R::retNenhum, "", ""},
               {R::retMicroempresaMunicipal, "1", "1 - Microempresa municipal"},
               {R::retTribFaturamentoVariavel, "7", "7 - Tributação por Faturamento (Variável)"},
               {R::retFixo, "8", "8 - Fixo"},
               {R::retIsencao, "9", "9 - Isenção"},
               {R::retExigibSuspensaAdm, "12",
                "12 - Exigibilidade suspensa por procedimento administrativo"},
               {R::retLucroReal, "", ""}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Descricao);
    EXPECT_EQ(P.CodificaRegimeEspecialTributacao(Caso.Valor), Caso.Codigo);
    EXPECT_EQ(P.DescreveRegimeEspecialTributacao(Caso.Valor), Caso.Descricao);
    // An empty code is not decoded: two regimes share it, so it could not lead back to both.
    if (*Caso.Codigo == 0) continue;
    // Starts as false so that a true after the call must come from the decoding.
    bool Ok = false;
    EXPECT_EQ(P.DecodificaRegimeEspecialTributacao(Ok, Caso.Codigo), Caso.Valor);
    EXPECT_TRUE(Ok);
  }
  // Starts as true for the opposite reason: the unknown code 13 must set it to false, and the
  // value returned is retNenhum.
  bool Ok = true;
  EXPECT_EQ(P.DecodificaRegimeEspecialTributacao(Ok, "13"), R::retNenhum);
  EXPECT_FALSE(Ok);
}

}  // namespace TesteSimplISS
}  // namespace
