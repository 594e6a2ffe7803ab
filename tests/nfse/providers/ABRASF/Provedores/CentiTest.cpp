/*
 * Tests one ABRASF provider from its configuration to the notes it reads, with a fake service
 * answering the requests. The tests that send something select the municipality, register a reply
 * with Responde, run the operation and then look at the request received or at the response
 * objects, which belong to C and are shared by successive calls. Le takes a shorter path and loads
 * XML straight into a new note, with no request. SetUp gives the issuer a user and a password
 * because the provider refuses to send when either is empty.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {

class Centi : public TBancadaABRASF {
protected:
  // The base SetUp goes first, since the lines after it already use C.
  void SetUp() override {
    TBancadaABRASF::SetUp();
    TEmitenteConfNFSe& E = C->Configuracoes().Geral().Emitente;
    E.WSUser = "usuario";
    E.WSSenha = "senha";
  }
  // Supplies the outer elements of a note, so that a test writes only the content of InfNfse. The
  // result serves both as a whole note for Le and as an item inside a ListaNfse reply.
  static std::string Comp(const std::string& Inf) {
    return "<CompNfse><Nfse><InfNfse>" + Inf + "</InfNfse></Nfse></CompNfse>";
  }
  // Adds a note to C's list on each call and returns a reference into it. The tests finish with
  // one reference before they call Le again, so they don't depend on earlier notes staying in
  // place as the list grows.
  TNFSe& Le(const std::string& Xml) {
    TNotaFiscal& Nota = C->NotasFiscais().AdicionaNota();
    Nota.AtribuiXmlNFSe(Xml);
    return Nota.NFSe;
  }
  // The request the provider builds for a cancellation.
  std::string Cancelamento(const std::string& Motivo) {
    // This object carries data both ways: the cancellation's fields go in through InfCancelamento,
    // and the run leaves the request in XmlEnvio and the outcome in Erros and Sucesso, which
    // RespostaDoCancelamento reads afterwards.
    TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
    R.InfCancelamento().NumeroNFSe = "77";
    R.InfCancelamento().CodigoCancelamento = "1";
    R.InfCancelamento().CodigoVerificacao = "CV";
    R.InfCancelamento().MotivoCancelamento = Motivo;
    C->ProvedorSelecionado().CancelaNFSe();
    return R.XmlEnvio;
  }
};

}  // namespace

TEST_F(Centi, LinhasDoRegistroEConfiguracao) {
  // The order matters: "1.00" comes last, so the provider examined after the loop is the one
  // selected for it. Its VersaoDados is nevertheless "2.02", which shows that both registrations
  // lead to the same data version.
  for (const char* Versao : {"2.02", "1.00"}) {
    SCOPED_TRACE(Versao);
    Municipio("Centi", Versao);
    ASSERT_NE(C->Provider(), nullptr);
  }
  TVEZuNFSeXProvider& P = Provedor();
  EXPECT_EQ(P.PegaConfigGeral().ModoEnvio, TModoEnvioNFSe::envGerarNFSe);
  EXPECT_FALSE(P.PegaConfigGeral().ConsultaNFSe);
  EXPECT_TRUE(P.PegaConfigGeral().CancPreencherCodVerificacao);
  EXPECT_EQ(P.PegaConfigWebServices().VersaoDados, "2.02");
  EXPECT_EQ(P.PegaConfigMsgDados().LoteRps.xmlns, "http://centi.teste/files/nfse.xsd");
  const TVEZuNFSeXServicosDispobilizados& S = P.PegaConfigGeral().ServicosDisponibilizados;
  // These flags agree with envGerarNFSe above: single sending is available, both batch forms are
  // not, and the query by RPS is the one offered for finding a note.
  EXPECT_TRUE(S.EnviarUnitario && S.ConsultarRps && S.CancelarNfse);
  EXPECT_FALSE(S.EnviarLoteAssincrono || S.EnviarLoteSincrono || S.ConsultarLote ||
               S.ConsultarFaixaNfse || S.SubstituirNfse);
}

// The action ends in the contract's path, "Homologacao" after it in
// homologation; the JSON carries the message and the credentials.
TEST_F(Centi, AcaoPorAmbienteECredenciais) {
  const struct {
    bool Homologacao;
    const char* Fim;
  } Casos[] = {{false, "/IServiceNfse/GerarNfse"}, {true, "/IServiceNfse/GerarNfseHomologacao"}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Fim);
    Municipio("Centi", "2.02", Caso.Homologacao);
    Responde([](TOperacaoNFSe) { return std::string("<GerarNfseResposta><ok/></GerarNfseResposta>"); });
    const auto W = ServicoWeb(TOperacaoNFSe::opGerarNFSe);
    EXPECT_EQ(Chama(*W, TOperacaoNFSe::opGerarNFSe, "<c/>", "<m>a</m>"),
              "<GerarNfseResposta><ok/></GerarNfseResposta>");
    // Requests accumulate over the cases, so the last one is the one this call has just sent.
    const TRequisicaoRecebida R = Recebidas().back();
    EXPECT_EQ(R.SoapAction, std::string("http://centiacao.teste") + Caso.Fim);
    // The whole body is compared, which also shows that the "<c/>" given to Chama is not sent in
    // it.
    EXPECT_EQ(R.Corpo, "{\"xml\": \"<m>a</m>\", \"usuario\": \"usuario\", \"senha\": \"senha\"}");
    // Sixteen characters are the length of "application/json"; a charset after it makes no
    // difference.
    EXPECT_EQ(R.MimeType.substr(0, 16), "application/json");
  }
  // Without user or password nothing is sent.
  for (const char* Vazio : {"usuario", "senha"}) {
    SCOPED_TRACE(Vazio);
    TEmitenteConfNFSe& E = C->Configuracoes().Geral().Emitente;
    // One credential is emptied at a time while the other is put back, so each is shown to be
    // required by itself.
    E.WSUser = std::string(Vazio) == "usuario" ? "" : "usuario";
    E.WSSenha = std::string(Vazio) == "senha" ? "" : "senha";
    const size_t Antes = Recebidas().size();
    const auto W = ServicoWeb(TOperacaoNFSe::opGerarNFSe);
    EXPECT_ANY_THROW(Chama(*W, TOperacaoNFSe::opGerarNFSe, "<c/>", "<m/>"));
    // The exception alone would not tell whether it came before or after the sending; the
    // unchanged count does.
    EXPECT_EQ(Recebidas().size(), Antes);
  }
}

TEST_F(Centi, MotivoDoCancelamento) {
  Municipio("Centi", "2.02");
  // The setting belongs to the selected provider, so it has to come after Municipio.
  Provedor().PegaConfigSchemas().Validar = false;
  // The reply is an empty element because this test looks only at the request and not at the
  // outcome.
  Responde([](TOperacaoNFSe) { return std::string("<CancelarNfseResposta/>"); });
  // Whether the element is written depends on the reason as given, before its blanks are trimmed:
  // "" leaves it out, while three spaces write it empty.
  const struct {
    const char* Motivo;
    const char* Esperado;
  } Casos[] = {{"", ""},
               {"   ", "<DescricaoCancelamento/>"},
               {"a & b", "<DescricaoCancelamento>a &amp; b</DescricaoCancelamento>"}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Motivo);
    const std::string Xml = Cancelamento(Caso.Motivo);
    // The tag is searched for without its closing ">", so that the self-closed form is found too.
    // An empty element written for the empty reason would therefore fail here.
    EXPECT_EQ(Xml.find("<DescricaoCancelamento") != std::string::npos, *Caso.Esperado != 0)
        << Xml;
    if (*Caso.Esperado) {
      EXPECT_NE(Xml.find(Caso.Esperado), std::string::npos) << Xml;
    }
    // The fragment stops at the opening CodigoMunicipio, so the order of the elements is fixed but
    // the municipality's code is not.
    EXPECT_NE(Xml.find("<IdentificacaoNfse><Numero>77</Numero><CpfCnpj><Cnpj>11222333000181"
                       "</Cnpj></CpfCnpj><InscricaoMunicipal>12345</InscricaoMunicipal>"
                       "<CodigoMunicipio>"),
              std::string::npos)
        << Xml;
    EXPECT_NE(Xml.find("<CodigoVerificacao>CV</CodigoVerificacao>"), std::string::npos) << Xml;
  }
}

// "Status" 3 confirms; any other is "X204" and no success.
TEST_F(Centi, RespostaDoCancelamento) {
  Municipio("Centi", "2.02");
  Provedor().PegaConfigSchemas().Validar = false;
  for (const char* Status : {"3", "1"}) {
    SCOPED_TRACE(Status);
    // The lambda holds Status by reference, and that variable lives for one turn of the loop, so
    // each turn registers a new reply before cancelling.
    Responde([&](TOperacaoNFSe) {
      return "<CancelarNfseResposta><ListaNfse>" +
             Comp(std::string("<Numero>77</Numero><Status>") + Status + "</Status>") +
             "</ListaNfse></CancelarNfseResposta>";
    });
    Cancelamento("");
    // Both turns use this same object. "3" runs first and leaves Sucesso true, so the false
    // expected for "1" has to come from the second cancellation.
    const TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
    if (std::string(Status) == "3") {
      EXPECT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
      EXPECT_TRUE(R.Sucesso);
    } else {
      ASSERT_EQ(R.Erros.Count(), 1u);
      EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X204");
      EXPECT_FALSE(R.Sucesso);
    }
  }
}

// A note the component knows only by its RPS number is found through
// "IdentificacaoRps".
TEST_F(Centi, ConsultaPorRpsAchaANotaPeloRps) {
  Municipio("Centi", "2.02");
  Provedor().PegaConfigSchemas().Validar = false;
  TNotaFiscal& Nota = NovaNota();
  Nota.NFSe.IdentificacaoRps.Numero = "123";
  // IdentificacaoRps holds the bare number here, with no Numero element inside. It equals both the
  // number of the note in the list and the one queried below.
  Responde([&](TOperacaoNFSe) {
    return "<ConsultarNfseRpsResposta><ListaNfse>" +
           Comp("<Numero>900</Numero><CodigoVerificacao>XY</CodigoVerificacao>"
                "<DataEmissao>2024-03-15T10:00:00</DataEmissao>"
                "<IdentificacaoRps>123</IdentificacaoRps>") +
           "</ListaNfse></ConsultarNfseRpsResposta>";
  });
  TNFSeConsultaNFSeporRpsResponse& R = C->WebService().ConsultaNFSeporRps;
  R.NumeroRps = "123";
  R.SerieRps = "A";
  R.TipoRps = "1";
  C->ProvedorSelecionado().ConsultaNFSeporRps();
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_EQ(R.NumeroNota, "900");
  // A count of one shows that the reply was merged into the existing note instead of being added
  // as another; that note now has the number 900.
  ASSERT_EQ(C->NotasFiscais().Count(), 1u);
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "900");
}

TEST_F(Centi, CodigoDoItemEIssRetido) {
  // The dot is dropped in each row, and by default the leading zero too: "01.07" becomes 107. With
  // the parameter the zero stays, giving 0107. "14.01" has no zero to lose and gives 1401.
  const struct {
    const char* Params;
    const char* Item;
    const char* Esperado;
  } Casos[] = {{"", "01.07", "<ItemListaServico>107</ItemListaServico>"},
               {"", "14.01", "<ItemListaServico>1401</ItemListaServico>"},
               {"NaoFormatarItemServico:", "01.07", "<ItemListaServico>0107</ItemListaServico>"}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(std::string(Caso.Params) + Caso.Item);
    Municipio("Centi", "2.02", false, true, Caso.Params);
    TNotaFiscal& Nota = NovaNota();
    Nota.NFSe.Servico.ItemListaServico = Caso.Item;
    const std::string Xml = Rps(Nota.NFSe);
    EXPECT_NE(Xml.find(Caso.Esperado), std::string::npos) << Xml;
  }
  // Selected again without parameters, since the last row left its own in force.
  Municipio("Centi", "2.02");
  TVEZuNFSeXProvider& P = Provedor();
  // Writing and reading are not mirror images: stNormal is written as "2", but "2" is read as
  // stSubstituicao and "0" as stNormal. Neither table can be derived from the other.
  EXPECT_EQ(P.CodificaSituacaoTributaria(TnfseSituacaoTributaria::stRetencao), "1");
  EXPECT_EQ(P.CodificaSituacaoTributaria(TnfseSituacaoTributaria::stNormal), "2");
  const struct {
    const char* Codigo;
    TnfseSituacaoTributaria Lido;
    const char* Descricao;
  } Lidos[] = {{"1", TnfseSituacaoTributaria::stRetencao, "1 - Sim"},
               {"0", TnfseSituacaoTributaria::stNormal, "0 - Não"},
               {"2", TnfseSituacaoTributaria::stSubstituicao, "2 - Substituição"},
               {"", TnfseSituacaoTributaria::stNenhum, ""}};
  for (const auto& Caso : Lidos) {
    SCOPED_TRACE(Caso.Codigo);
    bool Ok = false;
    EXPECT_EQ(P.DecodificaSituacaoTributaria(Ok, Caso.Codigo), Caso.Lido);
    EXPECT_EQ(P.DescreveSituacaoTributaria(Caso.Lido), Caso.Descricao);
  }
}

TEST_F(Centi, LeituraDaNota) {
  Municipio("Centi", "2.02");
  // The note's bare RPS number, replaced by the declaration's.
  EXPECT_EQ(Le(Comp("<Numero>1</Numero><IdentificacaoRps>123</IdentificacaoRps>"))
                .IdentificacaoRps.Numero,
            "123");
  EXPECT_EQ(Le(Comp("<Numero>1</Numero><IdentificacaoRps>123</IdentificacaoRps>"
                    "<DeclaracaoPrestacaoServico><InfDeclaracaoPrestacaoServico><Rps>"
                    "<IdentificacaoRps><Numero>456</Numero></IdentificacaoRps></Rps>"
                    "</InfDeclaracaoPrestacaoServico></DeclaracaoPrestacaoServico>"))
                .IdentificacaoRps.Numero,
            "456");
  // The lambda is called on the spot, so Declaracao is the finished text: a service value of 0, an
  // ISS of 9 and no taker.
  const std::string Declaracao = [](const std::string& Servico, const std::string& Tomador) {
    return "<DeclaracaoPrestacaoServico><InfDeclaracaoPrestacaoServico><Servico>" + Servico +
           "</Servico>" + Tomador + "</InfDeclaracaoPrestacaoServico></DeclaracaoPrestacaoServico>";
  }("<Valores><ValorServicos>0</ValorServicos><ValorIss>9</ValorIss></Valores>", "");
  // "ValoresNfse" prevails; a zero service value takes the net value.
  const TNFSe& A = Le(Comp("<Numero>1</Numero><ValoresNfse><ValorIss>4</ValorIss>"
                           "<ValorLiquidoNfse>100</ValorLiquidoNfse></ValoresNfse>" +
                           Declaracao));
  // The note's 4 replaces the declaration's 9, and the service value of 0 is filled with the net
  // value of 100.
  EXPECT_DOUBLE_EQ(A.Servico.Valores.ValorIss, 4);
  EXPECT_DOUBLE_EQ(A.Servico.Valores.ValorServicos, 100);
  // Withheld ISS comes off the net value.
  const TNFSe& B = Le(Comp(
      "<Numero>1</Numero><IssRetido>1</IssRetido><DeclaracaoPrestacaoServico>"
      "<InfDeclaracaoPrestacaoServico><Servico><Valores><ValorServicos>100</ValorServicos>"
      "<ValorIss>5</ValorIss><ValorLiquidoNfse>80</ValorLiquidoNfse></Valores></Servico>"
      "</InfDeclaracaoPrestacaoServico></DeclaracaoPrestacaoServico>"));
  // The indicator stands beside the note's number, outside the declaration, and still ends up in
  // the service's values.
  EXPECT_EQ(B.Servico.Valores.IssRetido, TnfseSituacaoTributaria::stRetencao);
  EXPECT_DOUBLE_EQ(B.Servico.Valores.ValorIssRetido, 5);
  // The net value is worked out again as 100 - 5 = 95, and the 80 in the XML does not survive.
  EXPECT_DOUBLE_EQ(B.Servico.Valores.ValorLiquidoNfse, 95);
  // The taker's address of "Tomador" prevails over the identification's.
  const TNFSe& T = Le(Comp(
      "<Numero>1</Numero><DeclaracaoPrestacaoServico><InfDeclaracaoPrestacaoServico><Tomador>"
      "<IdentificacaoTomador><CpfCnpj><Cpf>12345678909</Cpf></CpfCnpj><Endereco>"
      "<Endereco>Rua A</Endereco></Endereco></IdentificacaoTomador><RazaoSocial>X &amp;amp; Y"
      "</RazaoSocial><Endereco><Endereco>Rua B</Endereco></Endereco></Tomador>"
      "</InfDeclaracaoPrestacaoServico></DeclaracaoPrestacaoServico>"));
  EXPECT_EQ(T.Tomador.Endereco.Endereco, "Rua B");
  // Only the address of the identification gives way; its CPF is still the one used.
  EXPECT_EQ(T.Tomador.IdentificacaoTomador.CpfCnpj, "12345678909");
  // The name is escaped twice in the XML. Parsing turns "&amp;amp;" into "&amp;", and a second
  // decoding gives the plain "&".
  EXPECT_EQ(T.Tomador.RazaoSocial, "X & Y");
}

// An RPS read alone leaves the retention indicator as cleared.
TEST_F(Centi, RpsLidoSozinho) {
  Municipio("Centi", "2.02");
  TNotaFiscal& Nota = NovaNota();
  // Set on the note to be written, so that the last check shows what reading makes of a note that
  // had the indicator.
  Nota.NFSe.Servico.Valores.IssRetido = TnfseSituacaoTributaria::stRetencao;
  const std::string Xml = Rps(Nota.NFSe);
  const TNFSe& Lida = Le(Xml);
  // The number, which comes from the fixture, proves that the XML was really read; without it, the
  // last check would also pass on a note left blank.
  EXPECT_EQ(Lida.IdentificacaoRps.Numero, "123");
  // Compared with a new TNFSe instead of a named value, so the expectation follows the type's own
  // default.
  EXPECT_EQ(Lida.Servico.Valores.IssRetido, TNFSe().Servico.Valores.IssRetido);
}
