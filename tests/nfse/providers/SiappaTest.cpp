/*
 * Checks what the Siappa provider sends and what it reads back, with canned SOAP answers in place
 * of the city's web service. The fixture selects Manaus and sets the emitter's credentials; its
 * helpers wrap a task's result in SOAP, register it as an answer and fill the inputs of an
 * emission, a query or a cancellation. Answers are registered before the calls and used in the
 * same order. The responses belong to the component, so a reference taken earlier in a test shows
 * the latest call of that operation. Received requests add up through a test, and the counts rely
 * on it.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/Relogio.h"
#include "tests/nfse/providers/AmbienteCredenciais.h"

using namespace NFSe;

namespace {

// C, Provedor, Emitente, Recebidas, Log and Pasta are inherited; only what is particular to this
// provider is added here.
class ProvedorSiappa : public AmbienteCredenciais {
protected:
  void SetUp() override {
    // Runs first because the city and the credentials are set on what the base prepares. The
    // password is not touched here: the queries below need one and use the one the base leaves.
    AmbienteCredenciais::SetUp();
    Cidade(Manaus);
    Emitente().WSUser = "4567";
    Emitente().WSChaveAutoriz = "tok-123";
  }

  // The note of the golden file: a CPF taker of the provider's own city.
  TNotaFiscal& NovaNota() {
    // The reference points at the note already in the component's list, so a test can change a
    // field after this call and before emitting.
    TNotaFiscal& Nota = C->NotasFiscais().AdicionaNota();
    TNFSe& N = Nota.NFSe;
    N.IdentificacaoRps.Numero = "42";
    N.Prestador.IdentificacaoPrestador.CpfCnpj = "12.345.678/0001-95";
    // The same municipality code as the taker's below, which makes the service local; the writer
    // test changes the taker's code to get the other case.
    N.Prestador.Endereco.CodigoMunicipio = "1302603";
    N.Tomador.IdentificacaoTomador.CpfCnpj = "123.456.789-09";
    N.Tomador.RazaoSocial = "Tomador Silva";
    TEndereco& E = N.Tomador.Endereco;
    E.TipoLogradouro = "R";
    E.Endereco = "Rua Um";
    E.Numero = "10";
    E.Complemento = "Ap 1";
    E.Bairro = "Centro";
    E.xMunicipio = "Manaus";
    E.UF = "AM";
    E.CEP = "69000000";
    E.CodigoMunicipio = "1302603";
    N.Tomador.Contato.Email = "tomador@teste.com.br";
    N.Servico.ItemListaServico = "1701";
    N.Servico.Discriminacao = "Linha 1\nLinha 2";
    N.Servico.Valores.ValorServicos = 1234.5;
    N.Servico.Valores.Aliquota = 5;
    return Nota;
  }

  static std::string Envelope(const std::string& Corpo) {
    return "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>" +
           Corpo + "</soap:Body></soap:Envelope>";
  }
  // The task names the wrapper element: ws_gera_token gives ws_gera_token.ExecuteResponse. The
  // line breaks and spaces around the content make the reader cope with blank text between
  // elements.
  static std::string Resposta(const std::string& Tarefa, const std::string& Conteudo) {
    return Envelope("<" + Tarefa + ".ExecuteResponse xmlns=\"issqnwebev3v2\">\n  " + Conteudo +
                    "\n</" + Tarefa + ".ExecuteResponse>");
  }
  // Calling it several times lines up several answers, which the following calls receive one by
  // one.
  void RespondeSiappa(const std::string& Corpo) { Responde("POST", "/manaus", Corpo); }

  // Needs a note in the list, so NovaNota comes before it. The result is the component's own
  // response, overwritten by the next emission.
  TNFSeEmiteResponse& Emite() {
    C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
    return C->WebService().Emite;
  }
  // Only prepares the query; the test calls the provider itself, which leaves room to remove
  // inputs in between. Clearing first also drops the errors of an earlier round.
  TNFSeConsultaNFSeResponse& Consulta() {
    TNFSeConsultaNFSeResponse& R = C->WebService().ConsultaNFSe;
    R.Limpa();
    TInfConsultaNFSe& I = R.InfConsultaNFSe();
    I.DataInicial = EncodeDate(2024, 5, 2);
    I.NumeroIniNFSe = "901";
    I.CodServico = "1701";
    I.CodVerificacao = "ABC123";
    return R;
  }
  // Works like Consulta: it clears and fills the one cancellation response, and the sending is
  // left to the test.
  TNFSeCancelaNFSeResponse& Cancelamento() {
    TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
    R.Limpa();
    TInfCancelamento& I = R.InfCancelamento();
    I.DataEmissaoNFSe = EncodeDate(2024, 5, 2);
    I.NumeroNFSe = "901";
    I.CodServico = "1701";
    I.CodigoVerificacao = "ABC123";
    return R;
  }
  // Looks the element up by its local name, whatever its namespace. The marker for a missing
  // element keeps it apart from one that is present but empty, which returns an empty text.
  static std::string Elemento(const std::string& Xml, const std::string& Tag) {
    const TArvoreXml Doc = TArvoreXml::Le(Xml);
    const TElementoXml No = Doc.Raiz().LocalizaLocal(Tag);
    return No ? No.Texto() : "<ausente>";
  }
};

// An accepted emission, shared by several tests. The date is day first: 02/05/2024 is read as 2
// May.
const std::string SaidaEmissao =
    "<Sdt_ws_001_out_gera_nfse_token><ws_001_out_status_retorno>S</ws_001_out_status_retorno>"
    "<ws_001_out_nfse_numero>901</ws_001_out_nfse_numero><ws_001_out_nfse_data_hora>02/05/2024 "
    "10:11:12</ws_001_out_nfse_data_hora><ws_001_out_nfse_cod_validacao>ABC123"
    "</ws_001_out_nfse_cod_validacao><ws_001_out_nfse_url_emissao>https://nfse.teste/v"
    "</ws_001_out_nfse_url_emissao></Sdt_ws_001_out_gera_nfse_token>";

TEST_F(ProvedorSiappa, EmissaoNoElementoDaTarefa) {
  RespondeSiappa(Resposta("ws_gera_nfse_token", SaidaEmissao));
  NovaNota();
  const TNFSeEmiteResponse& R = Emite();
  // The streamed description is evaluated only when the assertion fails, that is, when there is an
  // error to take from the list.
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  const std::vector<TRequisicaoRecebida> Enviadas = Recebidas();
  ASSERT_EQ(Enviadas.size(), 1u);
  // This provider sends its request with an empty SOAPAction.
  EXPECT_EQ(Enviadas[0].SoapAction, "");
  // The golden text has to appear directly inside the task's element, as XML and not as escaped
  // text, with nothing before or after it.
  EXPECT_NE(Enviadas[0].Corpo.find("<ws_gera_nfse_token.Execute xmlns=\"issqnwebev3v2\">" +
                                   Fixture("Siappa", "gera-nfse.xml") +
                                   "</ws_gera_nfse_token.Execute>"),
            std::string::npos)
      << Enviadas[0].Corpo;
  EXPECT_TRUE(R.Sucesso);
  EXPECT_EQ(R.NumeroNota, "901");
  EXPECT_EQ(R.CodigoVerificacao, "ABC123");
  EXPECT_EQ(R.Link, "https://nfse.teste/v");
  EXPECT_EQ(R.Data, EncodeDate(2024, 5, 2) + EncodeTime(10, 11, 12, 0));
}

TEST_F(ProvedorSiappa, EscritorPorTomadorMunicipioEAmbiente) {
  // Each row changes document, city, summary and environment together. A CPF gives F and a CNPJ
  // gives J; Manaus gives S and 3550308 gives N. An empty summary is replaced by a fixed sentence,
  // while "Resumo" is sent as it is.
  const struct {
    const char* Caso;
    std::string Documento, Municipio, Resumo;
    bool Producao;
    const char *Natureza, *Local, *Aliquota, *Resumida, *Execucao;
  } Casos[] = {
      {"CPF no municipio", "123.456.789-09", "1302603", "", false, "F", "S", "<ausente>",
       "VIDE DESCRICAO DETALHADA", "T"},
      {"CNPJ de fora", "11.222.333/0001-81", "3550308", "Resumo", true, "J", "N", "5.00", "Resumo",
       "D"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    // The environment is set before Cidade is called again, so that the provider is selected under
    // it.
    C->Configuracoes().WebServices().Ambiente = Caso.Producao ? taProducao : taHomologacao;
    Cidade(Manaus);
    C->NotasFiscais().Clear();
    TNotaFiscal& Nota = NovaNota();
    Nota.NFSe.Tomador.IdentificacaoTomador.CpfCnpj = Caso.Documento;
    Nota.NFSe.Tomador.Endereco.CodigoMunicipio = Caso.Municipio;
    Nota.NFSe.OutrasInformacoes = Caso.Resumo;
    // Builds the note's XML without sending it, so this test registers no answer.
    const std::string Xml = Nota.GeraXml();
    EXPECT_EQ(Elemento(Xml, "ws_001_in_tom_nat"), Caso.Natureza);
    EXPECT_EQ(Elemento(Xml, "ws_001_in_nfse_local_retencao"), Caso.Local);
    EXPECT_EQ(Elemento(Xml, "ws_001_in_nfse_aliquota_aplicada"), Caso.Aliquota);
    EXPECT_EQ(Elemento(Xml, "ws_001_in_nfse_desc_resumida"), Caso.Resumida);
    EXPECT_EQ(Elemento(Xml, "ws_001_in_opcao_execucao"), Caso.Execucao);
  }
}

TEST_F(ProvedorSiappa, QuebrasDeLinhaChegamComoReferencia) {
  // Both spellings must arrive as a single &#10;. The carriage return of the first must not leave
  // a reference of its own, and the ampersand of the second must not be escaped again into
  // &amp;#10;.
  const struct {
    const char* Caso;
    std::string Descricao;
  } Casos[] = {
      {"quebra", "Linha 1\r\nLinha 2"},
      {"ja escrita", "Linha 1&#10;Linha 2"},
  };
  // One answer for each emission of the loop below, all registered beforehand.
  for (size_t I = 0; I < std::size(Casos); ++I)
    RespondeSiappa(Resposta("ws_gera_nfse_token", SaidaEmissao));
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    C->NotasFiscais().Clear();
    NovaNota().NFSe.Servico.Discriminacao = Caso.Descricao;
    ASSERT_TRUE(Emite().Sucesso);
    // Requests of both rounds are kept, so the last one is the one this round sent.
    EXPECT_NE(Recebidas().back().Corpo.find("<ws_001_in_nfse_desc_detalhada>Linha 1&#10;Linha "
                                            "2</ws_001_in_nfse_desc_detalhada>"),
              std::string::npos)
        << Recebidas().back().Corpo;
  }
}

TEST_F(ProvedorSiappa, TextosDasTarefasEFaltasEmOrdem) {
  // No answer is registered in this test: it looks at the text sent and at the errors found before
  // sending, not at results.
  TNFSeConsultaNFSeResponse& Q = Consulta();
  Provedor().ConsultaNFSe();
  EXPECT_EQ(Q.XmlEnvio, Fixture("Siappa", "consulta.xml"));
  TNFSeCancelaNFSeResponse& K = Cancelamento();
  Provedor().CancelaNFSe();
  EXPECT_EQ(K.XmlEnvio, Fixture("Siappa", "cancelamento.xml"));
  Provedor().GeraToken();
  EXPECT_EQ(C->WebService().GerarToken.XmlEnvio, Fixture("Siappa", "token.xml"));
  const std::vector<TRequisicaoRecebida> Enviadas = Recebidas();
  // The three requests stand in the order of the calls: query, cancellation, token. The number is
  // checked first because the lines below index into the list.
  ASSERT_EQ(Enviadas.size(), 3u);
  EXPECT_NE(Enviadas[0].Corpo.find("<ws_consulta_nfse_token.Execute xmlns=\"issqnwebev3v2\">"),
            std::string::npos);
  EXPECT_NE(Enviadas[1].Corpo.find("<ws_cancela_nfse_token.Execute xmlns=\"issqnwebev3v2\">"),
            std::string::npos);
  EXPECT_NE(Enviadas[2].Corpo.find("<ws_gera_token.Execute xmlns=\"issqnwebev3v2\">" +
                                   Fixture("Siappa", "token.xml")),
            std::string::npos);

  // Each input removed in turn after the ones before it: one error each.
  const char* const CodigosConsulta[] = {"X115", "X108", "X123", "X117", "X119", "X120"};
  // Runs parallel to the codes above: entry N removes the input whose absence gives code N. The
  // last two ignore the query and clear the emitter's credentials instead, which is why they
  // capture the fixture.
  const std::vector<std::function<void(TInfConsultaNFSe&)>> Remove = {
      [](TInfConsultaNFSe& I) { I.DataInicial = 0; },
      [](TInfConsultaNFSe& I) { I.NumeroIniNFSe.clear(); },
      [](TInfConsultaNFSe& I) { I.CodServico.clear(); },
      [](TInfConsultaNFSe& I) { I.CodVerificacao.clear(); },
      [this](TInfConsultaNFSe&) { Emitente().WSUser.clear(); },
      [this](TInfConsultaNFSe&) { Emitente().WSSenha.clear(); }};
  // Counts from 5 down to 0; the test comes before the decrement, so the unsigned index does not
  // wrap inside the body.
  for (size_t N = Remove.size(); N-- > 0;) {
    SCOPED_TRACE(CodigosConsulta[N]);
    TNFSeConsultaNFSeResponse& R = Consulta();
    // Consulta refills only the query, so the credentials cleared in the previous round are put
    // back here.
    Emitente().WSUser = "4567";
    Emitente().WSSenha = "s3nh4";
    // Removes input N and all after it. With N = 3 the verification code, the user and the
    // password are gone, yet only X117 is expected: the check stops at the first missing input,
    // which fixes the order of the checks.
    for (size_t J = N; J < Remove.size(); ++J) Remove[J](R.InfConsultaNFSe());
    Provedor().ConsultaNFSe();
    ASSERT_EQ(R.Erros.Count(), 1u);
    EXPECT_EQ(R.Erros.PegaItem(0).Codigo, CodigosConsulta[N]);
  }
  // The last round, N = 0, left the emitter without credentials, and the cancellation must not
  // fail because of them.
  Emitente().WSUser = "4567";
  Emitente().WSSenha = "s3nh4";
  TNFSeCancelaNFSeResponse& S = Cancelamento();
  // Two inputs are missing and a single error is expected, so the cancellation also stops at the
  // first one it finds.
  S.InfCancelamento().DataEmissaoNFSe = 0;
  S.InfCancelamento().NumeroNFSe.clear();
  Provedor().CancelaNFSe();
  ASSERT_EQ(S.Erros.Count(), 1u);
  EXPECT_EQ(S.Erros.PegaItem(0).Codigo, "X122");
  // Still the three requests from the start: the refused queries and the refused cancellation sent
  // nothing.
  EXPECT_EQ(Recebidas().size(), 3u);
}

TEST_F(ProvedorSiappa, ConsultaCarregaCadaNFSe) {
  // The two notes differ only in number and message; both carry status S. Whatever differs in
  // their state after reading must therefore come from the message.
  const auto Nota = [](const std::string& Numero, const std::string& Mensagem) {
    return "<Sdt_ws_003_out_cons_nfse_token><ws_003_out_status_retorno>S"
           "</ws_003_out_status_retorno><ws_003_out_nfse_numero>" +
           Numero + "</ws_003_out_nfse_numero><ws_003_out_msg_retorno>" + Mensagem +
           "</ws_003_out_msg_retorno><ws_003_out_nfse_cod_validacao>V" + Numero +
           "</ws_003_out_nfse_cod_validacao><ws_003_out_nfse_url_emissao>https://n.teste/?a=1&amp;"
           "b=" + Numero + "</ws_003_out_nfse_url_emissao><NFS_E_XML/>"
           "</Sdt_ws_003_out_cons_nfse_token>";
  };
  RespondeSiappa(Resposta("ws_consulta_nfse_token",
                          Nota("901", "ok") + Nota("902", "A nfs-e de teste está cancelada")));
  // Note 902 is already in the list before the query. Its answer must update this entry, so two
  // notes are expected at the end, not three.
  TNotaFiscal& Existente = C->NotasFiscais().AdicionaNota();
  Existente.NFSe.Numero = "902";
  TNFSeConsultaNFSeResponse& R = Consulta();
  Provedor().ConsultaNFSe();
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  ASSERT_EQ(C->NotasFiscais().Count(), 2u);
  // The search result is used as a pointer further down, so a note that was not found has to stop
  // the test here.
  ASSERT_TRUE(C->NotasFiscais().BuscaPorNumeroNFSe("902"));
  ASSERT_TRUE(C->NotasFiscais().BuscaPorNumeroNFSe("901"));
  const TNFSe& Cancelada = C->NotasFiscais().BuscaPorNumeroNFSe("902")->NFSe;
  EXPECT_EQ(Cancelada.Numero, "902");
  // The status element says S for this note too; the cancellation is recognised by the word in its
  // message.
  EXPECT_EQ(Cancelada.SituacaoNfse, TStatusNFSe::snCancelado);
  EXPECT_EQ(Cancelada.StatusRps, TStatusRPS::srCancelado);
  EXPECT_EQ(Cancelada.CodigoVerificacao, "V902");
  const TNFSe& Nova = C->NotasFiscais().BuscaPorNumeroNFSe("901")->NFSe;
  EXPECT_EQ(Nova.Numero, "901");
  EXPECT_EQ(Nova.SituacaoNfse, TStatusNFSe::snNormal);
  // The address came with &amp;amp; in the answer and must be stored with a plain ampersand.
  EXPECT_EQ(Nova.Link, "https://n.teste/?a=1&b=901");
}

TEST_F(ProvedorSiappa, RespostasDoTokenEMensagens) {
  // Four answers in the order of the calls: a token, a token answer without a token, a refused
  // cancellation and an accepted one.
  RespondeSiappa(Envelope("<ws_gera_token.ExecuteResponse xmlns=\"issqnwebev3v2\">"
                          "<Ws_000_out_token>T0K3N</Ws_000_out_token><Ws_000_out_data_expiracao>"
                          "02/05/2024 18:30</Ws_000_out_data_expiracao>"
                          "</ws_gera_token.ExecuteResponse>"));
  RespondeSiappa(Envelope("<ws_gera_token.ExecuteResponse xmlns=\"issqnwebev3v2\">"
                          "<Ws_000_out_status_retorno>S</Ws_000_out_status_retorno>"
                          "</ws_gera_token.ExecuteResponse>"));
  RespondeSiappa(Resposta("ws_cancela_nfse_token",
                          "<Sdt_ws_002_out_canc_nfse_token><ws_002_out_codigo_retorno>17"
                          "</ws_002_out_codigo_retorno><ws_002_out_msg_retorno>Negado"
                          "</ws_002_out_msg_retorno></Sdt_ws_002_out_canc_nfse_token>"));
  RespondeSiappa(Resposta("ws_cancela_nfse_token",
                          "<Sdt_ws_002_out_canc_nfse_token><ws_002_out_status_retorno>S"
                          "</ws_002_out_status_retorno><ws_002_out_msg_retorno>Cancelada"
                          "</ws_002_out_msg_retorno></Sdt_ws_002_out_canc_nfse_token>"));
  Provedor().GeraToken();
  // The second token call writes into this same object, so the checks after it also show that the
  // earlier success does not linger.
  TNFSeGerarTokenResponse& T = C->WebService().GerarToken;
  EXPECT_TRUE(T.Sucesso);
  EXPECT_EQ(T.Token, "T0K3N");
  EXPECT_EQ(T.DataExpiracao, EncodeDate(2024, 5, 2) + EncodeTime(18, 30, 0, 0));
  Provedor().GeraToken();
  EXPECT_FALSE(T.Sucesso);
  // Status S without a token is not a success, but with no message there is no error to report
  // either.
  EXPECT_EQ(T.Erros.Count(), 0u);

  // A message whose status and token are both empty is an error.
  TNFSeCancelaNFSeResponse& K = Cancelamento();
  Provedor().CancelaNFSe();
  EXPECT_FALSE(K.Sucesso);
  ASSERT_EQ(K.Erros.Count(), 1u) << K.XmlRetorno;
  EXPECT_EQ(K.Erros.PegaItem(0).Codigo, "17");
  EXPECT_EQ(K.Erros.PegaItem(0).Descricao, "Negado");
  // Zero stands for no date: a refused cancellation must not get a moment.
  EXPECT_EQ(K.RetCancelamento().DataHora, 0);

  // The accepted answer carries no date, so the provider takes the moment from this clock; fixing
  // it makes the value checkable.
  RelogioNFSe() = [] { return EncodeDate(2024, 6, 1); };
  TNFSeCancelaNFSeResponse& Aceito = Cancelamento();
  Provedor().CancelaNFSe();
  EXPECT_TRUE(Aceito.Sucesso);
  EXPECT_EQ(Aceito.RetCancelamento().Mensagem, "Cancelada");
  EXPECT_EQ(Aceito.RetCancelamento().DataHora, EncodeDate(2024, 6, 1));
  // The clock is shared beyond this test and has to be put back. The checks since it was set are
  // EXPECT ones, which do not leave the function early, so a failed check does not skip this line.
  RelogioNFSe() = nullptr;
}

TEST_F(ProvedorSiappa, SegredosForaDosArquivosELog) {
  // Both switches are turned on so that there are files on disk to search through.
  C->Configuracoes().Geral().Salvar = true;
  C->Configuracoes().WebServices().Salvar = true;
  RespondeSiappa(Resposta("ws_gera_nfse_token", SaidaEmissao));
  RespondeSiappa(Envelope("<ws_gera_token.ExecuteResponse xmlns=\"issqnwebev3v2\">"
                          "<Ws_000_out_token>T0K3N</Ws_000_out_token>"
                          "</ws_gera_token.ExecuteResponse>"));
  NovaNota();
  ASSERT_TRUE(Emite().Sucesso);
  Provedor().GeraToken();
  ASSERT_TRUE(C->WebService().GerarToken.Sucesso) << C->WebService().GerarToken.XmlRetorno;
  const std::vector<std::string> Conteudos = ConteudoArquivos(Pasta);
  // Without any file the loop below would pass having looked at nothing.
  ASSERT_FALSE(Conteudos.empty());
  for (const std::string& Conteudo : Conteudos)
    for (const char* Segredo : {"s3nh4", "tok-123", "T0K3N"})
      EXPECT_EQ(Conteudo.find(Segredo), std::string::npos) << Segredo << ": " << Conteudo;
  // The log is searched for the same three texts: the password, the authorisation key from SetUp
  // and the token the service returned.
  for (const std::string& Linha : Log)
    for (const char* Segredo : {"s3nh4", "tok-123", "T0K3N"})
      EXPECT_EQ(Linha.find(Segredo), std::string::npos) << Linha;

  // A password of 25 characters makes the writer raise an alert. The alert must name the field but
  // show asterisks in place of the value.
  Emitente().WSSenha = std::string(25, 'x');
  C->NotasFiscais().Clear();
  TNotaFiscal& Nota = NovaNota();
  // The returned XML is not needed; the call is made for the alerts it leaves on the note.
  Nota.GeraXml();
  EXPECT_NE(Nota.Alertas.find("ws_001_in_prest_ws_senha"), std::string::npos) << Nota.Alertas;
  EXPECT_NE(Nota.Alertas.find("********"), std::string::npos) << Nota.Alertas;
  EXPECT_EQ(Nota.Alertas.find(std::string(25, 'x')), std::string::npos) << Nota.Alertas;
}

TEST_F(ProvedorSiappa, NFSeLidaDoRegistro) {
  TNFSe N;
  std::string Lido;
  TTipoXmlNFSe Tipo{};
  // The return value tells whether the text was recognised; the note, the text read and the kind
  // of document come back through the arguments.
  ASSERT_TRUE(Provedor().LeXmlNota(
      "<NFS_E_XML><cabecalho><Cab_CNPJ>12345678000195</Cab_CNPJ></cabecalho><Detalhes_NFS_e>"
      "<Reg_NFS_E><NFS_E_DATA_HORA_CAD>02/05/2024 10:11:12</NFS_E_DATA_HORA_CAD><NFS_E_NRO>901"
      "</NFS_E_NRO><NFS_E_STATUS>C</NFS_E_STATUS><NFS_E_TOM_NOME_RSO>Tomador Silva"
      "</NFS_E_TOM_NOME_RSO><NFS_E_VLR_BRUTO>1234.50</NFS_E_VLR_BRUTO><NFS_E_ALQ_APL>5.00"
      "</NFS_E_ALQ_APL></Reg_NFS_E></Detalhes_NFS_e></NFS_E_XML>",
      N, Lido, Tipo));
  EXPECT_EQ(Tipo, TTipoXmlNFSe::txmlNFSe);
  EXPECT_EQ(N.Numero, "901");
  EXPECT_EQ(N.DataEmissao, EncodeDate(2024, 5, 2) + EncodeTime(10, 11, 12, 0));
  // Status C in the record means cancelled.
  EXPECT_EQ(N.SituacaoNfse, TStatusNFSe::snCancelado);
  EXPECT_EQ(N.Tomador.RazaoSocial, "Tomador Silva");
  // The record holds just a gross value, 1234.50, and it is read into the note's net value.
  EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorLiquidoNfse, 1234.5);
  // A root element the provider does not know is refused by the return value, without an
  // exception.
  EXPECT_FALSE(Provedor().LeXmlNota("<Outro/>", N, Lido, Tipo));
}

}  // namespace
