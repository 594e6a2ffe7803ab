/*
 * Checks the Tecnos provider from its registered settings to the XML it writes and the answers it
 * reads. Resposta and CompNfse build canned answers, which Responde serves while the component
 * sends, queries or cancels; the tests then look at the component's own response objects and at
 * the loaded note. Other tests render an RPS and walk its tree, or call the code tables directly.
 * Most begin with Prepara, and a test that emits loads a note first, so that the batch has
 * something to send.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/providers/ABRASF/Provedores/Tecnos.h"
#include "platform/xml/ArvoreXml.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"
#include "tests/nfse/providers/comum/TextosTeste.h"

using namespace NFSe;

namespace {
namespace TesteTecnos {

using O = TOperacaoNFSe;

// The answer of the operation, escaped in its result element.
std::string Resposta(const std::string& Op, const std::string& Corpo) {
  // Corpo is passed unescaped, as it is escaped here. Op must be the request name of the operation
  // called, because both wrappers come from it: "mCancelamentoNFSe" gives
  // mCancelamentoNFSeResponse around mCancelamentoNFSeResult.
  return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><" + Op +
         "Response><" + Op + "Result>" + Escapa(Corpo) + "</" + Op + "Result></" + Op +
         "Response></s:Body></s:Envelope>";
}

// A returned note of number N for the fixture's RPS, as Tecnos nests it.
std::string CompNfse(const std::string& N, bool ComTipo = true) {
  // The RPS number, series and type are fixed so that the returned note can be matched with the
  // loaded one. Only N varies: "55" gives number 55 and verification code V55.
  const std::string Nfse =
      "<Nfse><InfNfse><Numero>" + N + "</Numero><CodigoVerificacao>V" + N +
      "</CodigoVerificacao><DataEmissao>2024-03-15T10:00:00</DataEmissao>"
      "<DeclaracaoPrestacaoServico><InfDeclaracaoPrestacaoServico><Rps><IdentificacaoRps>"
      "<Numero>123</Numero><Serie>A</Serie><Tipo>1</Tipo></IdentificacaoRps></Rps>"
      "</InfDeclaracaoPrestacaoServico></DeclaracaoPrestacaoServico></InfNfse></Nfse>";
  // ComTipo false leaves out the inner "tcCompNfse" level and keeps the rest equal, so a test can
  // blame that level alone.
  return "<CompNfse>" + (ComTipo ? "<tcCompNfse>" + Nfse + "</tcCompNfse>" : Nfse) +
         "</CompNfse>";
}

// The local names of the element's children, in order.
std::string NomesDosFilhos(TElementoXml No) {
  // Scans the text for tags and keeps a depth count, recording names only at depth 0. For
  // "<a><b/></a><c/>" it records a, skips b at depth 1, returns to 0 at "</a>" and records c,
  // giving "a c ". It expects plain elements: a comment or a CDATA section would be counted as an
  // opening tag.
  const std::string Xml = No.XmlInterno();
  std::string Nomes;
  int Nivel = 0;
  for (size_t P = Xml.find('<'); P != std::string::npos; P = Xml.find('<', P + 1)) {
    const size_t Fim = Xml.find('>', P);
    if (Xml[P + 1] == '/') {
      --Nivel;
      continue;
    }
    if (Nivel == 0) {
      // The name ends at the first blank, slash or ">", which covers tags with attributes and
      // self-closed ones.
      std::string Nome = Xml.substr(P + 1, Xml.find_first_of(" />", P + 1) - P - 1);
      // Drops a namespace prefix, if there is one, and adds a blank after every name, the last
      // included; expected strings must therefore end in a blank.
      Nomes += Nome.substr(Nome.find(':') == std::string::npos ? 0 : Nome.find(':') + 1) + " ";
    }
    // A self-closed tag has no closing tag to bring the depth back down, so it must not raise it.
    if (Xml[Fim - 1] != '/') ++Nivel;
  }
  return Nomes;
}

class Tecnos : public TBancadaABRASF {
protected:
  // Validation is switched off after Municipio because the setting belongs to the provider
  // selected there.
  void Prepara() {
    Municipio("Tecnos", "2.01");
    Provedor().PegaConfigSchemas().Validar = false;
  }
  // Corpo is captured by reference, which works because the send ends before the method returns; a
  // later request needs a Responde of its own. The result is the component's own response object,
  // so a second call overwrites what an earlier reference shows.
  TNFSeEmiteResponse& EmiteSincrono(const std::string& Corpo) {
    Responde([&](O) { return Resposta("mEnvioLoteRPSSincronoComRetornoLista", Corpo); });
    // "7" is the batch number, which comes back at the end of the batch Id.
    C->Emite("7", TModoEnvioNFSe::envLoteSincrono, false);
    return C->WebService().Emite;
  }
};

TEST_F(Tecnos, LinhasDoRegistro) {
  // The same settings are expected for all three versions, so the data version stays "20.01"
  // whichever one is chosen.
  for (const char* Versao : {"2.01", "1.00", "2.04"}) {
    SCOPED_TRACE(Versao);
    Municipio("Tecnos", Versao);
    // Stops here if no provider was created, since the lines below work on it.
    ASSERT_NE(C->Provider(), nullptr);
    EXPECT_EQ(Provedor().PegaConfigWebServices().VersaoDados, "20.01");
    const TConfigMsgDados& M = Provedor().PegaConfigMsgDados();
    EXPECT_EQ(M.XmlRps.DocElemento, "tcDeclaracaoPrestacaoServico");
    EXPECT_EQ(M.LoteRps.InfElemento, "InfDeclaracaoPrestacaoServico");
    EXPECT_NE(M.DadosCabecalho.find("xmlns=\"http://tecnos.teste/\""), std::string::npos);
    const TVEZuNFSeXServicosDispobilizados& S = Provedor().PegaConfigGeral().ServicosDisponibilizados;
    // These flags are separate from the envelopes: asynchronous sending and the query of services
    // taken are off here, yet the next test still checks the envelopes of both.
    EXPECT_FALSE(S.EnviarUnitario);
    EXPECT_FALSE(S.SubstituirNfse);
    EXPECT_FALSE(S.EnviarLoteAssincrono);
    EXPECT_FALSE(S.ConsultarServicoTomado);
    EXPECT_TRUE(S.EnviarLoteSincrono);
    EXPECT_EQ(Provedor().PegaConfigSchemas().Recepcionar, "***");
    EXPECT_EQ(Provedor().PegaConfigSchemas().ConsultarLote, "ConsultarLoteRpsEnvio.xsd");
  }
}

// The header text is never sent.
TEST_F(Tecnos, Envelopes) {
  ConfereEnvelopes(
      "Tecnos", "2.01", "{Op}Result",
      {{O::opRecepcionar, "mRecepcaoLoteRPS", "RecepcaoLoteRPSResposta"},
       {O::opRecepcionarSincrono, "mEnvioLoteRPSSincronoComRetornoLista",
        "EnviarLoteRpsSincronoComRetornoListaResposta"},
       {O::opConsultarLote, "mConsultaLoteRPS", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSePorFaixa, "mConsultaNFSePorFaixa", "ConsultarNfseFaixaResposta"},
       {O::opConsultarNFSeRps, "mConsultaNFSePorRPS", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSeServicoTomado, "mConsultaNFSeServicosTomadosIntermediados",
        "ConsultaNFSeServicosTomadosIntermediadosResposta"},
       {O::opCancelarNFSe, "mCancelamentoNFSe", "CancelarNfseResposta"}});
  // Checked apart because its result element breaks the "{Op}Result" pattern: the operation says
  // "ServicosPrestados", the element "ServicoPrestados".
  ConfereEnvelopes("Tecnos", "2.01", "mConsultaNFSeServicoPrestadosResult",
                   {{O::opConsultarNFSeServicoPrestado, "mConsultaNFSeServicosPrestados",
                     "ConsultarNfseServicoPrestadosResposta"}});
}

// The synchronous answer comes back under the name of the list answer.
TEST_F(Tecnos, RespostaSincronaRenomeada) {
  Prepara();
  Responde([](O) {
    return Resposta("mEnvioLoteRPSSincronoComRetornoLista",
                    "<?xml version=\"1.0\"?><EnviarLoteRpsSincronoResposta><ok/>"
                    "</EnviarLoteRpsSincronoResposta>");
  });
  const auto W = ServicoWeb(O::opRecepcionarSincrono);
  // Both the opening and the closing tag are renamed, the content stays and the XML declaration is
  // dropped.
  EXPECT_EQ(Chama(*W, O::opRecepcionarSincrono, "<c/>", "<m/>"),
            "<EnviarLoteRpsSincronoComRetornoListaResposta><ok/>"
            "</EnviarLoteRpsSincronoComRetornoListaResposta>");
}

// The batch Id: "1", the year, the emitter's CNPJ and the number in 16
// places; only the batch list of messages is read, "A0000" an alert; the
// note one level deeper.
TEST_F(Tecnos, EmissaoSincrona) {
  Prepara();
  // The note must be loaded before the send. The reference is kept because the answer is expected
  // to fill in this same note.
  TNotaFiscal& Nota = NovaNota();
  TNFSeEmiteResponse& R = EmiteSincrono(
      "<EnviarLoteRpsSincronoResposta><ListaNfse>" + CompNfse("55") +
      "</ListaNfse><ListaMensagemRetornoLote><MensagemRetorno><Codigo>A0000</Codigo>"
      "<Mensagem>Lote recebido</Mensagem></MensagemRetorno></ListaMensagemRetornoLote>"
      "<MensagemRetorno><Codigo>E1</Codigo><Mensagem>Outra lista</Mensagem></MensagemRetorno>"
      "</EnviarLoteRpsSincronoResposta>");
  // The Id has 1 + 4 + 14 + 16 = 35 digits; batch 7 is padded with 15 zeros.
  EXPECT_NE(R.XmlEnvio.find("<LoteRps Id=\"1" "2024" "11222333000181" + std::string(15, '0') +
                            "7\""),
            std::string::npos)
      << R.XmlEnvio;
  // E1 stands outside the batch list, so it must not appear. The text after "<<" is evaluated only
  // on failure, when there is an item 0 to read.
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  ASSERT_EQ(R.Alertas.Count(), 1u);
  EXPECT_EQ(R.Alertas.PegaItem(0).Codigo, "A0000");
  EXPECT_EQ(R.Alertas.PegaItem(0).Descricao, "Lote recebido");
  EXPECT_TRUE(R.Sucesso);
  ASSERT_EQ(R.Resumos.Count(), 1u);
  EXPECT_EQ(R.Resumos.PegaItem(0).NumeroNota, "55");
  EXPECT_EQ(R.Resumos.PegaItem(0).NumeroRps, "123");
  // Note 55 names RPS 123, series A, which is how its number and code reach the loaded note.
  EXPECT_EQ(Nota.NFSe.Numero, "55");
  EXPECT_EQ(Nota.NFSe.CodigoVerificacao, "V55");
}

// The list of notes ends at the first one without "tcCompNfse"; a
// declaration given as "Rps" is no declaration.
TEST_F(Tecnos, NotaSemTipoEncerraALista) {
  Prepara();
  NovaNota();
  // Note 57 is well formed but comes after the one without the type, so only 55 is read.
  TNFSeEmiteResponse& R = EmiteSincrono("<EnviarLoteRpsSincronoResposta><ListaNfse>" +
                                        CompNfse("55") + CompNfse("56", false) + CompNfse("57") +
                                        "</ListaNfse></EnviarLoteRpsSincronoResposta>");
  ASSERT_EQ(R.Resumos.Count(), 1u);
  EXPECT_EQ(R.Resumos.PegaItem(0).NumeroNota, "55");
  // A note was read, yet the send doesn't count as successful.
  EXPECT_FALSE(R.Sucesso);

  std::string ComoRps = CompNfse("58");
  // The brackets are part of the search text, so InfDeclaracaoPrestacaoServico, which contains the
  // same word, is left alone.
  for (const char* Nome : {"<DeclaracaoPrestacaoServico>", "</DeclaracaoPrestacaoServico>"}) {
    const std::string De = Nome;
    // The second character tells the closing tag from the opening one.
    const std::string Para = De[1] == '/' ? "</Rps>" : "<Rps>";
    ComoRps.replace(ComoRps.find(De), De.size(), Para);
  }
  // R2 refers to the same object as R, so the empty list below also shows that the summary of the
  // first send is gone.
  TNFSeEmiteResponse& R2 = EmiteSincrono("<EnviarLoteRpsSincronoResposta><ListaNfse>" + ComoRps +
                                         "</ListaNfse></EnviarLoteRpsSincronoResposta>");
  EXPECT_EQ(R2.Resumos.Count(), 0u);
  EXPECT_FALSE(R2.Sucesso);
}

// A message list without items is one message; an error code other than
// "A0000" stays an error.
TEST_F(Tecnos, MensagensDaConsulta) {
  Prepara();
  // E9 stands directly in the answer, without a list around it. L000 is an alert because of the
  // list it is in, not because of its code.
  Responde([](O) {
    return Resposta("mConsultaLoteRPS",
                    "<ConsultarLoteRpsResposta><MensagemRetorno><Codigo>E9</Codigo>"
                    "<Mensagem>Protocolo inexistente</Mensagem></MensagemRetorno>"
                    "<ListaMensagemAlertaRetorno><MensagemRetorno><Codigo>L000</Codigo>"
                    "<Mensagem>Aviso</Mensagem></MensagemRetorno></ListaMensagemAlertaRetorno>"
                    "</ConsultarLoteRpsResposta>");
  });
  TNFSeConsultaLoteRpsResponse& R = C->WebService().ConsultaLoteRps;
  R.Protocolo = "99";
  C->ProvedorSelecionado().ConsultaLoteRps();
  ASSERT_GE(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "E9");
  EXPECT_EQ(R.Erros.PegaItem(0).Descricao, "Protocolo inexistente");
  ASSERT_EQ(R.Alertas.Count(), 1u);
  EXPECT_EQ(R.Alertas.PegaItem(0).Codigo, "L000");
  EXPECT_FALSE(R.Sucesso);
}

// The emitter's name, in plain characters, goes before the first municipal
// registration of the batch and RPS queries, or in front of the request.
TEST_F(Tecnos, RazaoSocialNasConsultas) {
  Prepara();
  Responde([](O) { return Resposta("mConsultaLoteRPS", "<ConsultarLoteRpsResposta/>"); });
  TEmitenteConfNFSe& Emitente = C->Configuracoes().Geral().Emitente;
  // The accents, the "&" and the tab each need different handling: the accents are dropped, the
  // tab turns into a blank, and the "&" stays in the name but is escaped in the XML.
  Emitente.RazSocial = "Ação & Cia\tLtda";
  TNFSeConsultaLoteRpsResponse& Lote = C->WebService().ConsultaLoteRps;
  Lote.Protocolo = "99";
  C->ProvedorSelecionado().ConsultaLoteRps();
  // The two tags are searched as one string, which fixes the name directly before the
  // registration.
  EXPECT_NE(Lote.XmlEnvio.find("<RazaoSocial>Acao &amp; Cia Ltda</RazaoSocial>"
                               "<InscricaoMunicipal>12345</InscricaoMunicipal>"),
            std::string::npos)
      << Lote.XmlEnvio;
  // The name went inside the request, so the root is still the query itself.
  EXPECT_EQ(TArvoreXml::Le(Lote.XmlEnvio).Raiz().Nome(), "ConsultarLoteRpsEnvio");

  // Without a registration there is no tag to put the name before, so it goes ahead of the whole
  // request. The final "><" in the check below shows that another element follows at once.
  Emitente.InscMun.clear();
  C->ProvedorSelecionado().ConsultaLoteRps();
  EXPECT_TRUE(Lote.XmlEnvio.starts_with("<RazaoSocial>Acao &amp; Cia Ltda</RazaoSocial><"))
      << Lote.XmlEnvio;

  // Restored because the RPS query below expects the registration tag again.
  Emitente.InscMun = "12345";
  Responde([](O) { return Resposta("mConsultaNFSePorRPS", "<ConsultarNfseRpsResposta/>"); });
  TNFSeConsultaNFSeporRpsResponse& PorRps = C->WebService().ConsultaNFSeporRps;
  PorRps.NumeroRps = "123";
  PorRps.SerieRps = "A";
  PorRps.TipoRps = "1";
  C->ProvedorSelecionado().ConsultaNFSeporRps();
  EXPECT_NE(PorRps.XmlEnvio.find("<RazaoSocial>Acao &amp; Cia Ltda</RazaoSocial>"
                                 "<InscricaoMunicipal>"),
            std::string::npos)
      << PorRps.XmlEnvio;
}

TEST_F(Tecnos, NomeSimples) {
  const struct {
    const char *Nome, *Simples;
  } Casos[] = {{"Ação & Cia\t", "Acao & Cia "},
               {"Linha\nnova\r", "Linha\nnova\r"},
               {"Preço €5", "Preco  5"},
               {"ÉLAN Ltda", "ELAN Ltda"}};
  for (const auto& Caso : Casos) EXPECT_EQ(NomeSimplesTecnos(Caso.Nome), Caso.Simples);
}

// The cancellation Id: the CNPJ digits and the note number in 9 places; no
// second namespace on the request.
TEST_F(Tecnos, Cancelamento) {
  Prepara();
  Responde([](O) { return Resposta("mCancelamentoNFSe", "<CancelarNfseResposta/>"); });
  TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
  R.InfCancelamento().NumeroNFSe = "123";
  R.InfCancelamento().CodigoCancelamento = "1";
  R.InfCancelamento().MotivoCancelamento = "Erro";
  C->ProvedorSelecionado().CancelaNFSe();
  // The 14 digits of the CNPJ are followed by 000000123, the note number filled up to 9 places.
  EXPECT_NE(R.XmlEnvio.find("<InfPedidoCancelamento Id=\"11222333000181000000123\">"),
            std::string::npos)
      << R.XmlEnvio;
  EXPECT_NE(R.XmlEnvio.find("<MotivoCancelamento>Erro</MotivoCancelamento>"), std::string::npos);

  // The other fields keep their values from the first request, so X110 can only come from the
  // missing reason.
  R.InfCancelamento().MotivoCancelamento.clear();
  C->ProvedorSelecionado().CancelaNFSe();
  ASSERT_GE(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X110");
}

// The RPS: "Rps", "tcDeclaracaoPrestacaoServico", then the declaration in
// the ABRASF 2 namespace with its long Id; the service data in
// "tcDadosServico", every value written.
TEST_F(Tecnos, EstruturaDoRps) {
  Prepara();
  TNotaFiscal& Nota = NovaNota();
  std::string Xml, Alertas;
  // Calls the provider directly instead of the Rps helper, because the alerts are checked further
  // down.
  ASSERT_TRUE(Provedor().GeraXmlRps(Nota.NFSe, Xml, Alertas));
  const TArvoreXml Doc = TArvoreXml::Le(Xml);
  const TElementoXml Tipo = Doc.Raiz().FilhoLocal("tcDeclaracaoPrestacaoServico");
  // Each level is asserted before going deeper, so a missing element ends the test with the XML in
  // the message.
  ASSERT_TRUE(Tipo) << Xml;
  const TElementoXml Inf = Tipo.FilhoLocal("InfDeclaracaoPrestacaoServico");
  ASSERT_TRUE(Inf) << Xml;
  EXPECT_EQ(Inf.Namespace(), "http://www.abrasf.org.br/nfse.xsd");
  // The digit 1, the CNPJ and the RPS number in 16 places: 1 + 14 + 16 = 31 digits. Unlike the
  // batch Id, it has no year.
  EXPECT_EQ(Inf.Atributo("Id"), "1112223330001810000000000000123");
  const TElementoXml Dados = Inf.FilhoLocal("Servico").FilhoLocal("tcDadosServico");
  ASSERT_TRUE(Dados) << Xml;
  const TElementoXml Valores = Dados.FilhoLocal("Valores");
  ASSERT_TRUE(Valores) << Xml;
  // Only presence is checked for most of these, since amounts left unset on the note must be
  // written as well.
  for (const char* Tag : {"ValorServicos", "ValorDeducoes", "ValorPis", "ValorCofins", "ValorInss",
                          "ValorIr", "ValorCsll", "OutrasRetencoes", "ValorIss", "Aliquota",
                          "DescontoIncondicionado", "DescontoCondicionado"})
    EXPECT_TRUE(Valores.FilhoLocal(Tag)) << Tag;
  EXPECT_EQ(Valores.FilhoLocal("ValorServicos").Texto(), "100.00");
  // The whole sequence is compared, so an added, missing or moved tag fails; the final blank comes
  // from NomesDosFilhos.
  EXPECT_EQ(NomesDosFilhos(Dados),
            "Valores IssRetido ResponsavelRetencao ItemListaServico CodigoCnae Discriminacao "
            "CodigoMunicipio CodigoPais ExigibilidadeISS NumeroProcesso ");
  EXPECT_EQ(Dados.FilhoLocal("ItemListaServico").Texto(), "1.01");
  // The missing value is reported as an alert only: GeraXmlRps above still returned true.
  EXPECT_NE(Alertas.find("Nenhum valor informado"), std::string::npos) << Alertas;
  const TElementoXml Endereco = Inf.FilhoLocal("Tomador").FilhoLocal("Endereco");
  ASSERT_TRUE(Endereco) << Xml;
  EXPECT_TRUE(Endereco.FilhoLocal("CodigoPais")) << Xml;
  // 19 characters is a date and time without fraction or zone, as in 2024-03-15T10:00:00.
  EXPECT_EQ(Doc.Raiz().FilhoLocal("tcDeclaracaoPrestacaoServico")
                .FilhoLocal("InfDeclaracaoPrestacaoServico")
                .FilhoLocal("Rps")
                .FilhoLocal("DataEmissao")
                .Texto()
                .size(),
            19u);
}

// The RPS number in the declaration Id is cut to its first 16 digits.
TEST_F(Tecnos, IdDeNumeroLongo) {
  Prepara();
  TNotaFiscal& Nota = NovaNota();
  // Of these 20 digits the Id keeps 1234567890123456 and drops the final 7890, so it stays at 31
  // digits.
  Nota.NFSe.IdentificacaoRps.Numero = "12345678901234567890";
  const std::string Xml = Rps(Nota.NFSe);
  EXPECT_NE(Xml.find("Id=\"1112223330001811234567890123456\""), std::string::npos) << Xml;
}

// In 3304557 the description goes unprepared, but escaped.
TEST_F(Tecnos, DescricaoLivreEscapada) {
  Prepara();
  TNotaFiscal& Nota = NovaNota();
  Nota.NFSe.Servico.Discriminacao = "Ação  <dupla> & cia";
  // The code is set on the provider's address, which is what the choice depends on. The accents
  // and the double blank must then survive, while the angle brackets and the "&" are still
  // escaped.
  Nota.NFSe.Prestador.Endereco.CodigoMunicipio = "3304557";
  const std::string Xml = Rps(Nota.NFSe);
  EXPECT_NE(Xml.find("<Discriminacao>Ação  &lt;dupla&gt; &amp; cia</Discriminacao>"),
            std::string::npos)
      << Xml;
}

TEST_F(Tecnos, TabelasDeCodigos) {
  Prepara();
  TVEZuNFSeXProvider& P = Provedor();
  // Only receives the flag of the decoding calls; the test judges the values they return.
  bool Ok = false;
  using RR = TnfseResponsavelRetencao;
  const struct {
    RR Valor;
    const char *Codigo, *Descricao;
  } Responsaveis[] = {{RR::rtNenhum, "1", "1 - Nenhum"},
                      {RR::rtTomador, "2", "2 - Tomador"},
                      {RR::rtIntermediario, "3", "3 - Intermediário"},
                      {RR::rtPrestador, "", ""}};
  for (const auto& Caso : Responsaveis) {
    EXPECT_EQ(P.CodificaResponsavelRetencao(Caso.Valor), Caso.Codigo);
    EXPECT_EQ(P.DescreveResponsavelRetencao(Caso.Valor), Caso.Descricao);
    // The way back is tested only where there is a code, since an empty one can't lead back to its
    // value.
    if (*Caso.Codigo) {
      EXPECT_EQ(P.DecodificaResponsavelRetencao(Ok, Caso.Codigo), Caso.Valor);
    }
  }
  // An unknown code falls back to rtNenhum.
  EXPECT_EQ(P.DecodificaResponsavelRetencao(Ok, "9"), RR::rtNenhum);
  using RE = TnfseRegimeEspecialTributacao;
  EXPECT_EQ(P.CodificaRegimeEspecialTributacao(RE::retNenhum), "0");
  EXPECT_EQ(P.DescreveRegimeEspecialTributacao(RE::retNenhum), "0 - Nenhum");
  EXPECT_EQ(P.CodificaRegimeEspecialTributacao(RE::retMicroempresarioEmpresaPP), "6");
  // The cast gives a value the table has no entry for: code and description come back empty. In
  // the other direction, the unknown code 42 gives retNenhum.
  EXPECT_EQ(P.CodificaRegimeEspecialTributacao(static_cast<RE>(7)), "");
  EXPECT_EQ(P.DescreveRegimeEspecialTributacao(static_cast<RE>(7)), "");
  EXPECT_EQ(P.DecodificaRegimeEspecialTributacao(Ok, "42"), RE::retNenhum);
}

}  // namespace TesteTecnos
}  // namespace
