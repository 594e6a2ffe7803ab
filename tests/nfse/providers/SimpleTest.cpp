/*
 * Checks how the Simple provider writes a note, wraps it in SOAP and reads the answers. Every
 * operation posts to the single path /simple, so tests build answers with Resposta and
 * NotaRetornada and register them in the order of the calls. Preenche fills the note, the
 * component or its provider runs the operation, and the test compares XmlEnvio, the captured body
 * and the response. Responses belong to the component and also carry the inputs of queries and
 * cancellations, which are set before the call.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fiscal/core/Auxiliar.h"
#include "nfse/providers/Simple/Simple.h"
#include "tests/nfse/providers/AmbienteProprios.h"

using namespace NFSe;

namespace {
namespace TesteSimple {

// The first part becomes a std::string because two character pointers cannot be added.
const std::string Fixtures = std::string(KV_PASTA_FIXTURES) + "/nfse/Simple/";

// Works on its own copy and drops line feeds only. It lets the golden file be broken into lines
// while the writer's output is not.
std::string SemQuebras(std::string Texto) {
  TrocaTodos(Texto, "\n", "");
  return Texto;
}

// A SOAP answer of the operation whose result holds Conteudo.
std::string Resposta(const std::string& Operacao, const std::string& Conteudo) {
  // The content goes in unescaped, so it must be well-formed XML. The line breaks and spaces
  // between the elements make the reader cope with white space there.
  return "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">\r\n"
         "<soap:Body>\n  <" + Operacao + "Response xmlns=\"http://tempuri.org/\"><" + Operacao +
         "Result>" + Conteudo + "</" + Operacao + "Result></" + Operacao +
         "Response></soap:Body></soap:Envelope>";
}

// Builds a note whose parts exercise conversions on reading. The quantity comes from the total
// over the unit value, 200.00 / 100.00 = 2, semicolons turn into line breaks, and PIS 1.00 plus
// CSLL 2.00 give federal withholdings of 3. Retorno is the service's message, and empty means
// none.
std::string NotaRetornada(const std::string& Numero, const std::string& Retorno,
                          const std::string& Unitario = "100.00") {
  return "<Nota><sRetorno>" + Retorno + "</sRetorno><sContribuinte>12345678000195</sContribuinte>"
         "<iRecibo>42</iRecibo><dDataRecibo>2024-05-02T10:00:00</dDataRecibo><iNota>" + Numero +
         "</iNota><sSerie>A</sSerie><dDataEmissao>2024-05-03</dDataEmissao>"
         "<sCodigoVerificador>CV9</sCodigoVerificador><sSituacao>1</sSituacao>"
         "<nValorTotal>200.00</nValorTotal><nPisPasep>1.00</nPisPasep><nCsll>2.00</nCsll>"
         "<tTomador><sNomeTomador>Tomador Um</sNomeTomador><sUfTomador>DF</sUfTomador></tTomador>"
         "<tItens><Itens><iServico>107</iServico><sCNAE>620150</sCNAE><nValorServico>" + Unitario +
         "</nValorServico><sDescricao>A;B</sDescricao><nValorTotal>200.00</nValorTotal></Itens>"
         "</tItens><sObservacao1>Primeira;</sObservacao1><sObservacao2>segunda</sObservacao2>"
         "</Nota>";
}

class ProvedorSimple : public AmbienteProprios {
protected:
  void SetUp() override {
    AmbienteProprios::SetUp();
    Cidade(CidadeSimple);
  }

  static void Preenche(TNFSe& N) {
    N.IdentificacaoRps.Numero = "42";
    N.IdentificacaoRps.Serie = "A";
    N.DataEmissao = EncodeDate(2024, 5, 2);
    N.StatusRps = TStatusRPS::srNormal;
    N.TipoTributacaoRPS = TTipoTributacaoRPS::ttTribnoMun;
    // Both documents are punctuated on purpose: the requests are expected to carry digits only,
    // 12345678000195 for this one.
    N.Prestador.IdentificacaoPrestador.CpfCnpj = "12.345.678/0001-95";
    N.Tomador.IdentificacaoTomador.CpfCnpj = "123.456.789-09";
    N.Tomador.RazaoSocial = "Tomador Um";
    N.Tomador.Endereco.xMunicipio = "Brasilia";
    N.Tomador.Endereco.Endereco = "Quadra 1";
    N.Tomador.Endereco.UF = "DF";
    N.Tomador.Contato.Email = "t@t.br";
    TValores& V = N.Servico.Valores;
    // The totals agree with the rates and the lines: 5 percent of 300 is 15, which is also three
    // lines of ISS 5, and 1.5 percent is 4.5.
    V.ValorServicos = 300;
    V.ValorIss = 15;
    V.BaseCalculo = 300;
    V.AliquotaIr = 1.5;
    V.ValorIr = 4.5;
    V.ValorPis = 1.95;
    V.ValorCofins = 9;
    V.ValorCsll = 3;
    // Two lines share an item code and one differs. All have a total of 100, so the second, at a
    // unit value of 50, stands for a quantity of 2.
    const struct {
      const char* Item;
      double Unitario;
      const char* Descricao;
    } Linhas[] = {{"01.07", 100, "Analise"}, {"01.07", 50, "Projeto"}, {"01.08", 100, "Suporte"}};
    for (const auto& L : Linhas) {
      TItemServicoCollectionItem& I = N.Servico.ItemServico.AdicionaItem();
      I.ItemListaServico = L.Item;
      I.CodCnae = "620150";
      I.ValorUnitario = L.Unitario;
      I.Descricao = L.Descricao;
      I.Aliquota = 5;
      I.ValorISS = 5;
      I.ValorTotal = 100;
    }
    N.OutrasInformacoes = "Obs curta";
  }

  // The note is not const because writing also fills its InfID.ID. The alerts are dropped.
  std::string Escreve(TNFSe& N) {
    std::string Xml, Alertas;
    Provedor().GeraXmlRps(N, Xml, Alertas);
    return Xml;
  }

  TNFSeEmiteResponse& Emite() {
    C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
    return C->WebService().Emite;
  }
};

TEST_F(ProvedorSimple, NotaIgualAoArquivo) {
  TNFSe N;
  Preenche(N);
  EXPECT_EQ(SemQuebras(Escreve(N)), SemQuebras(LeArquivo(Fixtures + "nota-42.xml")));
  // The identifier is the RPS number, set while the XML was written, so this check must follow
  // Escreve.
  EXPECT_EQ(N.InfID.ID, "42");
}

// The observation is cut into pieces of 100 characters, at most ten. 250 characters give 100, 100
// and 50; of 1050 the last 50 are dropped; an empty text still gives one empty element. The
// accented case has 100 characters in 102 bytes before the last letter, so cutting by bytes would
// fail it.
TEST_F(ProvedorSimple, ObservacaoEmPedacosDeCem) {
  const std::string Duzentos(200, 'a');
  const struct {
    std::string Texto;
    std::vector<std::string> Pedacos;
  } Casos[] = {{"", {""}},
               {Duzentos + std::string(50, 'b'), {std::string(100, 'a'), std::string(100, 'a'),
                                                  std::string(50, 'b')}},
               {"ção" + std::string(97, 'x') + "ê", {"ção" + std::string(97, 'x'), "ê"}},
               {std::string(1050, 'c'), std::vector<std::string>(10, std::string(100, 'c'))}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Texto.size());
    TNFSe N;
    Preenche(N);
    N.OutrasInformacoes = Caso.Texto;
    // With accents removed, the multi-byte case would no longer test the cut.
    C->Configuracoes().Geral().RetirarAcentos = false;
    const TArvoreXml Doc = TArvoreXml::Le(Escreve(N));
    std::vector<std::string> Lidos;
    // Goes one past the tenth element, so an eleventh would show up as an extra piece. Missing
    // elements are skipped.
    for (int I = 1; I <= 11; ++I)
      if (const TElementoXml O = Doc.Raiz().Filho("sObservacao" + std::to_string(I)))
        Lidos.push_back(O.Texto());
    EXPECT_EQ(Lidos, Caso.Pedacos);
  }
}

TEST_F(ProvedorSimple, EmissaoComCredenciaisDepoisDaMensagem) {
  // The password holds characters that XML must escape, so both the request and the masking are
  // tested with its escaped form.
  C->Configuracoes().Geral().Emitente.WSSenha = "s<&";
  C->Configuracoes().Geral().Salvar = true;
  C->Configuracoes().WebServices().Salvar = true;
  Responde("POST", "/simple",
           Resposta("LeRPSeGravaNota", NotaRetornada("0", "Atualizado OK")));
  Preenche(C->NotasFiscais().AdicionaNota().NFSe);
  const TNFSeEmiteResponse& R = Emite();
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_TRUE(R.Sucesso);
  // XmlEnvio is the message alone. The credentials come after it in the body and are no part of
  // it.
  EXPECT_EQ(R.XmlEnvio, "<tNota>" + SemQuebras(LeArquivo(Fixtures + "nota-42.xml")) + "</tNota>");
  const std::vector<TRequisicaoRecebida> Enviadas = Recebidas();
  ASSERT_EQ(Enviadas.size(), 1u);
  const std::string& Corpo = Enviadas[0].Corpo;
  EXPECT_NE(Corpo.find("<tem:LeRPSeGravaNota xmlns:tem=\"http://tempuri.org/\">" + R.XmlEnvio +
                       "<iCMC>12.345-6</iCMC><sLogin>usr01</sLogin><sSenha>s&lt;&amp;</sSenha>"
                       "</tem:LeRPSeGravaNota>"),
            std::string::npos)
      << Corpo;
  EXPECT_TRUE(Enviadas[0].CertificadoCliente.empty());
  const TArvoreXml Doc = TArvoreXml::Le(Corpo);
  EXPECT_EQ(Doc.Raiz().LocalizaLocal("sSenha").Texto(), "s<&");
  bool Asteriscos = false;
  for (const std::string& Texto : ArquivosGravados()) {
    // Saved copies hold XML, so the password is searched for in its escaped form.
    EXPECT_EQ(Texto.find("s&lt;&amp;"), std::string::npos) << Texto;
    if (Texto.find("<sSenha>********</sSenha>") != std::string::npos) Asteriscos = true;
  }
  EXPECT_TRUE(Asteriscos);
}

// The three queries put the credentials before the message, and the cancellation puts them after
// it. Each block registers its answer just before its call, because they all share one path.
TEST_F(ProvedorSimple, ConsultasComCredenciaisAntes) {
  const std::string Credenciais = "<iCMC>12.345-6</iCMC><sLogin>usr01</sLogin><sSenha>s3nh4</sSenha>";
  const std::string Abre = " xmlns:tem=\"http://tempuri.org/\">";
  {
    Responde("POST", "/simple", Resposta("ConsultaNotaporRPS", NotaRetornada("555", "")));
    TNFSeConsultaNFSeporRpsResponse& R = C->WebService().ConsultaNFSeporRps;
    R.NumeroRps = "42";
    Provedor().ConsultaNFSeporRps();
    // The receipt date was not set, and its element is sent empty instead of being left out.
    EXPECT_EQ(R.XmlEnvio,
              "<iRPS>42</iRPS><sCPFCNPJ>12345678000195</sCPFCNPJ><dDataRecibo></dDataRecibo>");
    EXPECT_NE(Recebidas().back().Corpo.find("<tem:ConsultaNotaporRPS" + Abre + Credenciais +
                                            R.XmlEnvio + "</tem:ConsultaNotaporRPS>"),
              std::string::npos);
    EXPECT_TRUE(R.Sucesso);
  }
  {
    Responde("POST", "/simple", Resposta("ConsultaNota", NotaRetornada("555", "")));
    TNFSeConsultaNFSeResponse& R = C->WebService().ConsultaNFSe;
    R.InfConsultaNFSe().NumeroIniNFSe = "555";
    Provedor().ConsultaNFSe();
    EXPECT_EQ(R.XmlEnvio, "<iNota>555</iNota><sCPFCNPJ>12345678000195</sCPFCNPJ>");
    EXPECT_NE(Recebidas().back().Corpo.find("<tem:ConsultaNota" + Abre + Credenciais),
              std::string::npos);
  }
  {
    Responde("POST", "/simple", Resposta("ListarNotas", NotaRetornada("555", "")));
    TNFSeConsultaNFSeResponse& R = C->WebService().ConsultaNFSe;
    // The entry point is the same as in the block above; tpConsulta 1 switches the operation from
    // ConsultaNota to ListarNotas.
    R.InfConsultaNFSe().tpConsulta = 1;
    R.InfConsultaNFSe().DataInicial = EncodeDate(2024, 5, 1);
    R.InfConsultaNFSe().DataFinal = EncodeDate(2024, 5, 31);
    Provedor().ConsultaNFSe();
    EXPECT_EQ(R.XmlEnvio, "<dDataInicial>2024-05-01</dDataInicial><dDataFinal>2024-05-31"
                          "</dDataFinal><sCPFCNPJ>12345678000195</sCPFCNPJ>");
    EXPECT_NE(Recebidas().back().Corpo.find("<tem:ListarNotas" + Abre + Credenciais),
              std::string::npos);
  }
  {
    Responde("POST", "/simple", Resposta("CancelarNota", ""));
    TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
    R.InfCancelamento().NumeroNFSe = "555";
    R.InfCancelamento().SerieNFSe = "A";
    R.InfCancelamento().MotivoCancelamento = "Erro & <x>";
    Provedor().CancelaNFSe();
    // The cancellation date is the current day, so the expected text is built at run time. The
    // reason must already be escaped in XmlEnvio.
    EXPECT_EQ(R.XmlEnvio,
              "<tCancelamentoNota><CancelamentoNota><sRetornoCanc></sRetornoCanc>"
              "<sContribuinteCanc>12345678000195</sContribuinteCanc><iNotaCanc>555</iNotaCanc>"
              "<sSerieCanc>A</sSerieCanc><dDataCancelamento>" +
                  FormatDateTime("yyyy-mm-dd", Date()) +
                  "</dDataCancelamento><sMotivoCanc>Erro &amp; &lt;x&gt;</sMotivoCanc>"
                  "</CancelamentoNota></tCancelamentoNota>");
    EXPECT_NE(Recebidas().back().Corpo.find(R.XmlEnvio + Credenciais + "</tem:CancelarNota>"),
              std::string::npos);
  }
}

TEST_F(ProvedorSimple, ConferenciasDasConsultasEDoCancelamento) {
  Provedor().ConsultaNFSeporRps();
  ASSERT_EQ(C->WebService().ConsultaNFSeporRps.Erros.Count(), 1u);
  EXPECT_EQ(C->WebService().ConsultaNFSeporRps.Erros.PegaItem(0).Codigo, "X102");
  // Without a tpConsulta the query goes by number, so the missing number is reported.
  Provedor().ConsultaNFSe();
  EXPECT_EQ(C->WebService().ConsultaNFSe.Erros.PegaItem(0).Codigo, "X108");
  C->WebService().ConsultaNFSe.InfConsultaNFSe().tpConsulta = 2;
  Provedor().ConsultaNFSe();
  // A query by period reports both missing dates. The count of 2 also shows that the error of the
  // previous call is gone.
  ASSERT_EQ(C->WebService().ConsultaNFSe.Erros.Count(), 2u);
  EXPECT_EQ(C->WebService().ConsultaNFSe.Erros.PegaItem(0).Codigo, "X115");
  EXPECT_EQ(C->WebService().ConsultaNFSe.Erros.PegaItem(1).Codigo, "X116");
  Provedor().CancelaNFSe();
  const TNFSeEventoCollection& E = C->WebService().CancelaNFSe.Erros;
  // The cancellation reports all missing inputs at once, in the order number, series, reason.
  ASSERT_EQ(E.Count(), 3u);
  EXPECT_EQ(E.PegaItem(0).Codigo, "X108");
  EXPECT_EQ(E.PegaItem(1).Codigo, "X112");
  EXPECT_EQ(E.PegaItem(2).Codigo, "X110");
  EXPECT_TRUE(Recebidas().empty());
}

// The service's text decides the result: two known messages mean success and any other becomes the
// error description.
TEST_F(ProvedorSimple, MensagensDaEmissao) {
  const struct {
    const char* Retorno;
    bool Sucesso;
  } Casos[] = {{"Atualizado OK", true}, {"Nota Cancelada", true}, {"RPS ja enviado", false}};
  // The fake gives its answers in turn.
  for (const auto& Caso : Casos)
    Responde("POST", "/simple", Resposta("LeRPSeGravaNota", NotaRetornada("0", Caso.Retorno)));
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Retorno);
    C->NotasFiscais().Clear();
    Preenche(C->NotasFiscais().AdicionaNota().NFSe);
    const TNFSeEmiteResponse& R = Emite();
    EXPECT_EQ(R.Sucesso, Caso.Sucesso);
    EXPECT_EQ(R.Erros.Count(), Caso.Sucesso ? 0u : 1u);
    if (!Caso.Sucesso) {
      EXPECT_EQ(R.Erros.PegaItem(0).Descricao, Caso.Retorno);
    }
    // The returned number 0 must not be stored as the note's number.
    EXPECT_TRUE(C->NotasFiscais().PegaItem(0).NFSe.Numero.empty());
  }
}

// Success needs both a header that does not refuse and the message Nota Cancelada. With S in the
// header, another message still fails the call and is reported; with N, the call fails although
// the message is the good one, and no error is added. Without a header the message decides.
TEST_F(ProvedorSimple, CancelamentoDecididoPeloCabecalho) {
  const struct {
    const char* Corpo;
    bool Sucesso;
    size_t Erros;
  } Casos[] = {
      {"<Cabecalho><Sucesso>S</Sucesso></Cabecalho><CancelamentoNota>"
       "<sRetornoCanc>Nota inexistente</sRetornoCanc></CancelamentoNota>",
       false, 1},
      {"<Cabecalho><Sucesso>N</Sucesso></Cabecalho><CancelamentoNota>"
       "<sRetornoCanc>Nota Cancelada</sRetornoCanc></CancelamentoNota>",
       false, 0},
      {"<CancelamentoNota><sRetornoCanc>Nota Cancelada</sRetornoCanc></CancelamentoNota>", true, 0},
      {"<CancelamentoNota><sRetornoCanc>Prazo vencido</sRetornoCanc></CancelamentoNota>", false, 1},
  };
  for (const auto& Caso : Casos) Responde("POST", "/simple", Resposta("CancelarNota", Caso.Corpo));
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Corpo);
    TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
    R.InfCancelamento().NumeroNFSe = "555";
    R.InfCancelamento().SerieNFSe = "A";
    R.InfCancelamento().MotivoCancelamento = "Motivo";
    Provedor().CancelaNFSe();
    EXPECT_EQ(R.Sucesso, Caso.Sucesso);
    EXPECT_EQ(R.Erros.Count(), Caso.Erros);
  }
}

// The answer holds two notes. 555 is already in the list and is updated in place, while 556 is
// appended, so the list ends with two. The message on the first makes the call fail, yet both are
// loaded.
TEST_F(ProvedorSimple, ConsultaComErrosAindaCarregaAsNotas) {
  TNFSe& Existente = C->NotasFiscais().AdicionaNota().NFSe;
  Existente.Numero = "555";
  Responde("POST", "/simple",
           Resposta("ConsultaNota", NotaRetornada("555", "Consulta parcial") +
                                        NotaRetornada("556", "", "0.00")));
  TNFSeConsultaNFSeResponse& R = C->WebService().ConsultaNFSe;
  R.InfConsultaNFSe().NumeroIniNFSe = "555";
  Provedor().ConsultaNFSe();
  EXPECT_FALSE(R.Sucesso);
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Descricao, "Consulta parcial");
  ASSERT_EQ(C->NotasFiscais().Count(), 2u);
  const TNFSe& Lida = C->NotasFiscais().PegaItem(0).NFSe;
  EXPECT_EQ(Lida.CodigoVerificacao, "CV9");
  EXPECT_EQ(Lida.SeriePrestacao, "A");
  // The receipt date keeps its time of 10:00, while Competencia comes from the issue date, 3 May.
  EXPECT_EQ(Lida.dhRecebimento, EncodeDate(2024, 5, 2) + EncodeTime(10, 0, 0, 0));
  EXPECT_EQ(Lida.Competencia, EncodeDate(2024, 5, 3));
  // The two observation elements are joined first, and then the semicolon at the end of the first
  // becomes the line break.
  EXPECT_EQ(Lida.OutrasInformacoes, "Primeira\r\nsegunda");
  EXPECT_DOUBLE_EQ(Lida.Servico.Valores.RetencoesFederais, 3);
  EXPECT_DOUBLE_EQ(Lida.Servico.Valores.ValorLiquidoNfse, 200);
  ASSERT_EQ(Lida.Servico.ItemServico.Count(), 1u);
  const TItemServicoCollectionItem& L = Lida.Servico.ItemServico.PegaItem(0);
  // The service number 107 is padded to four digits and split by a dot.
  EXPECT_EQ(L.ItemListaServico, "01.07");
  EXPECT_EQ(L.Descricao, "A\r\nB");
  EXPECT_DOUBLE_EQ(L.Quantidade, 2);
  const TNFSe& Nova = C->NotasFiscais().PegaItem(1).NFSe;
  EXPECT_EQ(Nova.Numero, "556");
  ASSERT_EQ(Nova.Servico.ItemServico.Count(), 1u);
  // This note has a unit value of 0.00, for which the quantity is 1 and no division is made.
  EXPECT_DOUBLE_EQ(Nova.Servico.ItemServico.PegaItem(0).Quantidade, 1);
}

TEST_F(ProvedorSimple, LetrasDaTributacao) {
  const struct {
    TTipoTributacaoRPS Valor;
    const char* Letra;
  } Casos[] = {{TTipoTributacaoRPS::ttTribnoMun, "N"},
               {TTipoTributacaoRPS::ttSimplesNacional, "S"},
               {TTipoTributacaoRPS::ttTribnoMunIsento, "I"},
               {TTipoTributacaoRPS::ttRetidonoMun, "R"},
               {TTipoTributacaoRPS::ttTribforaMun, "P"},
               {TTipoTributacaoRPS::ttExpServicos, "T"},
               {TTipoTributacaoRPS::ttTribforaMunImune, ""}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Letra);
    EXPECT_EQ(Provedor().CodificaTipoTributacaoRPS(Caso.Valor), Caso.Letra);
    // The last value has no letter, so there is nothing to decode.
    if (*Caso.Letra == '\0') continue;
    bool Ok = false;
    EXPECT_EQ(Provedor().DecodificaTipoTributacaoRPS(Ok, Caso.Letra), Caso.Valor);
    EXPECT_TRUE(Ok);
  }
  // Starts true, so the check below proves that an unknown letter cleared it. The value then falls
  // back to ttTribnoMun.
  bool Ok = true;
  EXPECT_EQ(Provedor().DecodificaTipoTributacaoRPS(Ok, "Z"), TTipoTributacaoRPS::ttTribnoMun);
  EXPECT_FALSE(Ok);
}

}  // namespace TesteSimple
}  // namespace
