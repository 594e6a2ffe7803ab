/*
 * Runs GNRE batch, receipt and state configuration calls against a fake TLS portal and checks both
 * what went out and what was kept afterwards. A test queues answers with Responde, fires the call
 * through the GNRE component, then reads the requests back from Portal, the waits from Esperas and
 * the messages from Log. Answers must be queued before the call, because EnviaLote does the
 * reception and the result polling in one go. Answers for the same path and action are served in
 * the order queued, and the last one is repeated when more requests come.
 */
#include <gtest/gtest.h>

#include "fiscal/core/DFeUtil.h"
#include "fiscal/gnre/GNREWebServices.h"
#include "platform/base/Codificacao.h"
#include "tests/comum/ServicoFalso.h"
#include "tests/fiscal/gnre/AmbienteGNRE.h"
#include "tests/fiscal/gnre/EsquemaGNRE.h"
#include "tests/fiscal/gnre/LinhasGNRE.h"
#include "tests/fiscal/gnre/MensagensGNRE.h"

namespace {

const char* const Recepcao = "/gnreWS/services/GnreLoteRecepcao";
const char* const Resultado = "/gnreWS/services/GnreResultadoLote";
const char* const ConfigUF = "/gnreWS/services/GnreConfigUF";
// The action strings serve twice: as the SOAP action the portal matches a request by, and as the
// namespace of the element that Envelope puts around the answer.
const std::string AcaoRecepcao = "http://www.gnre.pe.gov.br/webservice/GnreLoteRecepcao";
const std::string AcaoResultado = "http://www.gnre.pe.gov.br/webservice/GnreResultadoLote";
const std::string AcaoConfigUF = "http://www.gnre.pe.gov.br/webservice/GnreConfigUF";

// Conteudo goes into the body as it stands, with no escaping. The caller must pass well-formed
// XML, or text already escaped as ResultadoPorReciboConhecido does; a stray ampersand would break
// the whole envelope.
TRespostaFalsa Envelope(const std::string& Elemento, const std::string& Acao,
                        const std::string& Conteudo) {
  return {200,
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope "
          "xmlns:soapenv=\"http://www.w3.org/2003/05/soap-envelope\"><soapenv:Body><" +
              Elemento + " xmlns=\"" + Acao + "\">" + Conteudo + "</" + Elemento +
              "></soapenv:Body></soapenv:Envelope>"};
}

TRespostaFalsa AnswerRecepcao(int Codigo) {
  return Envelope("processarResponse", AcaoRecepcao, RespostaRecepcao(Codigo));
}

TRespostaFalsa AnswerResultado(const std::string& Conteudo) {
  return Envelope("gnreRespostaMsg", AcaoResultado, Conteudo);
}

// Gives each test its own portal and an empty list of waits, so request counts start at zero.
// SetUp runs the base first, then starts the portal, and only then points the services at it,
// since the URL exists only once the portal does.
class GNREWebServices : public AmbienteGNRE {
protected:
  void SetUp() override {
    AmbienteGNRE::SetUp();
    const TCertificadosTeste& T = CertificadosTeste();
    Portal = std::make_unique<TServicoFalso>(TServicoFalso::TTls{
        T.ServidorCertificado().string(), T.ServidorChave().string(), T.CA().string()});
    ApontaServicos(Portal->Url(""));
    // Replaces the pause between result queries with a recorder. Polling tests finish without
    // sleeping, and Esperas shows how many pauses were asked for and how long each was.
    GNRE->WebServices().RetRecepcao.Aguarda = [this](uint32_t Ms) { Esperas.push_back(Ms); };
  }

  // Returns copies in order of arrival, so index 0 is the first request to that path. Matching is
  // on the whole path, which keeps reception and result requests apart.
  std::vector<TRequisicaoRecebida> Recebidas(const std::string& Caminho) const {
    std::vector<TRequisicaoRecebida> Lista;
    for (const TRequisicaoRecebida& R : Portal->Recebidas())
      if (R.Caminho == Caminho) Lista.push_back(R);
    return Lista;
  }

  // Gives the message of an EVEZuDFeException, or an empty string when the action succeeds. Other
  // exception types are not caught here and fail the test through the framework.
  static std::string Falha(const std::function<void()>& Acao) {
    try {
      Acao();
    } catch (const EVEZuDFeException& E) {
      return E.what();
    }
    return {};
  }

  std::unique_ptr<TServicoFalso> Portal;
  std::vector<uint32_t> Esperas;
};

}  // namespace

// Follows a positional batch through one reception and three result queries. The first answer says
// 401, the second carries no situation at all, and the third says 402; only the last ends the
// polling.
TEST_F(GNREWebServices, LotePosicionalConsultadoAteProcessar) {
  TArquivosConfGNRE& Arquivos = GNRE->Configuracoes().Arquivos();
  Arquivos.SalvarTXT = true;
  Arquivos.PathArqTXT = (FPasta / "txt").string();
  AdicionaGuia("1");
  AdicionaGuia("2");
  const std::string Linha1 = LinhaGuia(1, '0', '1').Texto();
  const std::string Linha2 = LinhaGuia(2, '0', '2').Texto();
  Portal->Responde("POST", Recepcao, AcaoRecepcao, AnswerRecepcao(100));
  Portal->Responde("POST", Resultado, AcaoResultado, AnswerResultado(RespostaResultadoTexto(401)));
  Portal->Responde("POST", Resultado, AcaoResultado,
                   AnswerResultado("<ns1:TResultLote_GNRE xmlns:ns1=\"http://www.gnre.pe.gov.br\">"
                                   "<ns1:ambiente>2</ns1:ambiente></ns1:TResultLote_GNRE>"));
  const std::string Linhas = LinhaCabecalho('0') + "\n" + Linha1 + "\n" + Linha2;
  // Checks the test's own answer against the result schema first, so that a later failure points
  // at the code under test and not at a malformed sample.
  EXPECT_EQ(ValidaGNRE(RespostaResultadoTexto(402, Linhas), "lote_gnre_result_v1.00.xsd"), "");
  Portal->Responde("POST", Resultado, AcaoResultado,
                   AnswerResultado(RespostaResultadoTexto(402, Linhas)));

  ASSERT_TRUE(GNRE->EnviaLote(false));
  // Three queries give two pauses of 1000 ms: the wait falls between queries, with none recorded
  // before the first.
  EXPECT_EQ(Esperas, (std::vector<uint32_t>{1000, 1000}));
  const std::vector<TRequisicaoRecebida> Lotes = Recebidas(Recepcao);
  const std::vector<TRequisicaoRecebida> Consultas = Recebidas(Resultado);
  ASSERT_EQ(Lotes.size(), 1u);
  ASSERT_EQ(Consultas.size(), 3u);
  EXPECT_EQ(Lotes[0].SoapAction, AcaoRecepcao);
  EXPECT_EQ(Consultas[0].SoapAction, AcaoResultado);
  EXPECT_EQ(Lotes[0].CertificadoCliente,
            std::string("EMPRESA DE TESTE LTDA:") + TCertificadosTeste::Cnpj);
  const std::string& Corpo = Lotes[0].Corpo;
  EXPECT_NE(Corpo.find("<soap12:Envelope"), std::string::npos);
  EXPECT_NE(Corpo.find("<soap12:Header><gnreCabecMsg xmlns=\"" + AcaoRecepcao +
                       "\"><cUF>26</cUF><versaoDados>1.00</versaoDados></gnreCabecMsg>"),
            std::string::npos)
      << Corpo;
  // A missing element becomes an empty string, so the checks below fail with a readable message
  // instead of throwing on an empty optional.
  const std::string Lote = ConteudoSemCaixa(Corpo, "gnreDadosMsg").value_or("");
  EXPECT_TRUE(Lote.starts_with("<TLote_GNRE xmlns=\"http://www.gnre.pe.gov.br\"><guias>")) << Lote;
  EXPECT_EQ(ValidaGNRE(Lote, "lote_gnre_v1.00.xsd"), "");
  const std::string Pedido = ConteudoSemCaixa(Consultas[0].Corpo, "gnreDadosMsg").value_or("");
  EXPECT_EQ(ValidaGNRE(Pedido, "lote_gnre_consulta_v1.00.xsd"), "") << Pedido;

  // The file is named after the 48-digit number in the guide line, here 48 times the digit passed
  // as the third argument of LinhaGuia. The text is stored in Windows-1252, so the expected line
  // must be converted before comparing bytes.
  EXPECT_EQ(LeArquivo(FPasta / "txt" / (std::string(48, '1') + "-guia.txt")),
            Utf8ParaWindows1252(Linha1));
  // The last line of the answer comes without its trailing blanks.
  EXPECT_EQ(LeArquivo(FPasta / "txt" / (std::string(48, '2') + "-guia.txt")),
            Utf8ParaWindows1252(Utf8::AparaDireita(Linha2)));
  // Items count from zero, so LeItem(1) is the second guide, and ArquivoGuia must hold the full
  // path of the file written for it.
  EXPECT_EQ(GNRE->WebServices().RetRecepcao.ResultLote->Guias.LeItem(1).ArquivoGuia,
            (FPasta / "txt" / (std::string(48, '2') + "-guia.txt")).string());
  EXPECT_EQ(GNRE->Status(), stGNREIdle);
  // Looks for the entry anywhere in Log, because the later result queries may log after it. The
  // match is exact, including the blank before each line break.
  EXPECT_NE(std::find(Log.begin(), Log.end(),
                      "Ambiente: 2 \r\nStatus Código: 100 \r\nStatus Descrição: Lote recebido com "
                      "sucesso \r\nRecibo: 1234567890 \r\nRecebimento: 03/06/2024 10:15:42 \r\n"
                      "Tempo Médio: 500 \r\n"),
            Log.end());
  for (const char* Arquivo : {"1234567890-ped-rec.xml", "1234567890-pro-rec.xml"})
    EXPECT_TRUE(fs::exists(FPasta / "docs" / Arquivo)) << Arquivo;
}

// Setting the folder alone is not enough to write text files. SalvarTXT is not switched on here,
// so the send succeeds and the txt folder is not even created.
TEST_F(GNREWebServices, SemSalvarTXTNadaEscritoMasSalvo) {
  AdicionaGuia();
  GNRE->Configuracoes().Arquivos().PathArqTXT = (FPasta / "txt").string();
  Portal->Responde("POST", Recepcao, AcaoRecepcao, AnswerRecepcao(100));
  Portal->Responde("POST", Resultado, AcaoResultado,
                   AnswerResultado(RespostaResultadoTexto(402, LinhaGuia(1, '0').Texto())));
  EXPECT_TRUE(GNRE->EnviaLote(false));
  EXPECT_FALSE(fs::exists(FPasta / "txt"));
}

// The layout 2.00 path: guides come back as XML, each is saved to its own file, and the printer is
// called once for the whole batch, not once per guide. Impressao is passed by address, so it must
// stay alive while EnviaLote runs.
TEST_F(GNREWebServices, LoteXmlSalvaGuiasEImprimeUmaVez) {
  GNRE->Configuracoes().Geral().AtribuiVersaoDF(ve200);
  TGuiaTeste Impressao;
  GNRE->AtribuiGNREGuia(&Impressao);
  AdicionaGuia("1");
  AdicionaGuia("2");
  const std::string Guias = GuiaResultadoXml("0000000000000001", std::string(48, '1')) +
                            GuiaResultadoXml("0000000000000002", std::string(48, '2'));
  EXPECT_EQ(ValidaGNRE(RespostaResultadoXml(402, Guias), "lote_gnre_result_v2.00.xsd"), "");
  Portal->Responde("POST", Recepcao, AcaoRecepcao, AnswerRecepcao(100));
  Portal->Responde("POST", Resultado, AcaoResultado,
                   AnswerResultado(RespostaResultadoXml(402, Guias)));

  ASSERT_TRUE(GNRE->EnviaLote(true));
  const std::string Corpo = Recebidas(Recepcao).at(0).Corpo;
  EXPECT_NE(Corpo.find("<versaoDados>2.00</versaoDados>"), std::string::npos);
  const std::string Lote = ConteudoSemCaixa(Corpo, "gnreDadosMsg").value_or("");
  EXPECT_TRUE(Lote.starts_with("<TLote_GNRE versao=\"2.00\" xmlns=\"http://www.gnre.pe.gov.br\">"));
  EXPECT_EQ(ValidaGNRE(Lote, "lote_gnre_v2.00.xsd"), "");
  const std::string Pasta =
      GNRE->Configuracoes().Arquivos().MontaPathGNRE(Now(), TCertificadosTeste::Cnpj, "");
  for (const char* Numero : {"0000000000000001", "0000000000000002"}) {
    const fs::path Arquivo = fs::path(Pasta) / (std::string(Numero) + "-guia.xml");
    ASSERT_TRUE(fs::exists(Arquivo)) << Arquivo;
    const std::string Salvo = LeArquivo(Arquivo);
    // The saved guide has to stand as a document of its own, so its root carries both the version
    // and the namespace. The ampersand must stay escaped in the file; it turns back into a plain
    // one when read below.
    EXPECT_NE(Salvo.find("<guia versao=\"2.00\" xmlns=\"http://www.gnre.pe.gov.br\">"),
              std::string::npos);
    EXPECT_NE(Salvo.find("JOÃO &amp; FILHOS LTDA"), std::string::npos) << Salvo;
  }
  EXPECT_EQ(Impressao.Impressoes, 1);
  EXPECT_EQ(Impressao.NumerosControle,
            (std::vector<std::string>{"0000000000000001", "0000000000000002"}));

  // The saved file reads back as the returned guide.
  GNRE->GuiasRetorno().Limpa();
  // The list is cleared beforehand, so the count of one and the fields checked next can come only
  // from the file.
  ASSERT_TRUE(GNRE->GuiasRetorno().CarregaArquivoRetorno(
      (fs::path(Pasta) / "0000000000000002-guia.xml").string()));
  ASSERT_EQ(GNRE->GuiasRetorno().Quantidade(), 1u);
  const TGNRERetorno& Lida = GNRE->GuiasRetorno().PegaItem(0).GNRE();
  EXPECT_EQ(Lida.NumeroControle, "0000000000000002");
  EXPECT_EQ(Lida.RepresentacaoNumerica, std::string(48, '2'));
  EXPECT_EQ(Lida.DocEmitente, TCertificadosTeste::Cnpj);
  EXPECT_EQ(Lida.RazaoSocialEmitente, "JOÃO & FILHOS LTDA");
  EXPECT_EQ(Lida.ValorPrincipal, Currency::DeTexto("150.00"));
}

// Three guides are sent but two come back, the first with path separators in its control number.
// The messages count guides from 1: guide 1 is not saved because of its name, guide 3 because
// nothing was returned for it, and guide 2 goes unmentioned. The send still returns true.
TEST_F(GNREWebServices, NomesInseguros) {
  GNRE->Configuracoes().Geral().AtribuiVersaoDF(ve200);
  AdicionaGuia("1");
  AdicionaGuia("2");
  AdicionaGuia("3");
  Portal->Responde("POST", Recepcao, AcaoRecepcao, AnswerRecepcao(100));
  Portal->Responde("POST", Resultado, AcaoResultado,
                   AnswerResultado(RespostaResultadoXml(
                       402, GuiaResultadoXml("../../fora", std::string(48, '1')) +
                                GuiaResultadoXml("0000000000000002", std::string(48, '2')))));
  ASSERT_TRUE(GNRE->EnviaLote(false));
  const std::string& Msg = GNRE->WebServices().RetRecepcao.Msg;
  EXPECT_NE(Msg.find("Guia 1 não salva"), std::string::npos) << Msg;
  EXPECT_NE(Msg.find("Guia 3 não salva"), std::string::npos) << Msg;
  EXPECT_EQ(Msg.find("Guia 2"), std::string::npos) << Msg;
  for (const fs::directory_entry& E : fs::recursive_directory_iterator(FPasta))
    EXPECT_EQ(E.path().filename().string().find("fora"), std::string::npos) << E.path();
}

TEST_F(GNREWebServices, ResultadoQueNaoProcessa) {
  const struct {
    const char* Nome;
    int Codigo;
    // Expected result queries. With two retries configured, 401 is asked 1 + 2 = 3 times before
    // giving up, while 403 is final and is asked once.
    size_t Pedidos;
  } Linhas[] = {{"continua 401", 401, 3}, {"recusado 403", 403, 1}};
  for (const auto& L : Linhas) {
    SCOPED_TRACE(L.Nome);
    // A new portal per row drops the requests and queued answers of the previous one. The service
    // addresses must then be pointed at the new URL and the parameters loaded again.
    Portal = std::make_unique<TServicoFalso>(TServicoFalso::TTls{
        CertificadosTeste().ServidorCertificado().string(),
        CertificadosTeste().ServidorChave().string(), CertificadosTeste().CA().string()});
    ApontaServicos(Portal->Url(""));
    GNRE->Configuracoes().WebServices().Params.clear();
    GNRE->CarregaIniServicos(false);
    GNRE->Configuracoes().WebServices().AtribuiTentativas(2);
    // Guides stay in the component after a send, so without this the second row would send two.
    GNRE->Guias().Limpa();
    AdicionaGuia();
    Esperas.clear();
    Portal->Responde("POST", Recepcao, AcaoRecepcao, AnswerRecepcao(100));
    Portal->Responde(
        "POST", Resultado, AcaoResultado,
        AnswerResultado(RespostaResultadoTexto(
            L.Codigo, LinhaRejeicao(1, "c02_receita", "204", "Receita não habilitada para a UF"))));
    const std::string Erro = Falha([&] { GNRE->EnviaLote(false); });
    // The error joins the situation and the rejection reason with a lone carriage return, not a
    // full line break.
    EXPECT_EQ(Erro, "Situação " + std::to_string(L.Codigo) + "\rReceita não habilitada para a UF");
    EXPECT_EQ(Recebidas(Resultado).size(), L.Pedidos);
    EXPECT_EQ(Esperas.size(), L.Pedidos - 1);
  }
}

// Walks the batch limits: none is refused, 50 pass, 51 are refused, and so is one oversized guide.
// The refusals happen before any reception request, which is why the count of requests stays at 1
// to the end.
TEST_F(GNREWebServices, LimitesDoLote) {
  Portal->Responde("POST", Recepcao, AcaoRecepcao, AnswerRecepcao(100));
  Portal->Responde("POST", Resultado, AcaoResultado,
                   AnswerResultado(RespostaResultadoTexto(402, LinhaGuia(1, '1').Texto())));
  EXPECT_EQ(Falha([&] { GNRE->EnviaLote(false); }), "ERRO: Nenhuma GNRE adicionada ao Lote");
  for (int I = 1; I <= 50; ++I) AdicionaGuia(std::to_string(I));
  EXPECT_TRUE(GNRE->EnviaLote(false));
  const std::string Lote =
      ConteudoSemCaixa(Recebidas(Recepcao).at(0).Corpo, "gnreDadosMsg").value_or("");
  size_t Guias = 0;
  // Stepping Pos by one after a hit keeps the same tag from being found again; the loop ends when
  // find returns npos.
  for (size_t Pos = 0; (Pos = Lote.find("<TDadosGNRE>", Pos)) != std::string::npos; ++Pos) ++Guias;
  EXPECT_EQ(Guias, 50u);
  AdicionaGuia("51");
  EXPECT_EQ(
      Falha([&] { GNRE->EnviaLote(false); }),
      "ERRO: Conjunto de GNRE transmitidas (máximo de 50 GNRE) excedido. Quantidade atual: 51");
  EXPECT_EQ(Recebidas(Recepcao).size(), 1u);
  // The prefix appears twice because the exception text already begins with it and the log entry
  // adds its own.
  EXPECT_EQ(Log.back(),
            "ERRO: ERRO: Conjunto de GNRE transmitidas (máximo de 50 GNRE) excedido. Quantidade "
            "atual: 51");

  GNRE->Guias().Limpa();
  Guia& Grande = AdicionaGuia();
  // One guide keeps the count limit out of play. 3000 values of 100 characters make 300,000
  // characters, and the tags around them take the XML past the limit.
  for (int I = 0; I < 3000; ++I) {
    TCampoExtraCollectionItem& Campo = Grande.GNRE.c39_camposExtras.Acrescenta();
    Campo.codigo = 1;
    Campo.tipo = "T";
    Campo.valor = std::string(100, 'x');
  }
  const std::string Erro = Falha([&] { GNRE->EnviaLote(false); });
  EXPECT_TRUE(Erro.starts_with("Tamanho do XML de Dados superior a 300 Kbytes. Tamanho atual: "))
      << Erro;
  EXPECT_EQ(Recebidas(Recepcao).size(), 1u);
}

// The query asks for PE but the answer is for SP, which proves that UF is overwritten from the
// response and not just left as set.
TEST_F(GNREWebServices, ConsultaUF) {
  Portal->Responde("POST", ConfigUF, AcaoConfigUF,
                   Envelope("gnreRespostaMsg", AcaoConfigUF, RespostaConfigUf("SP")));
  TGNREConsultaUF& Consulta = GNRE->WebServices().ConsultaUF;
  Consulta.UF = "PE";
  Consulta.receita = 100056;
  ASSERT_TRUE(Consulta.Executa());
  EXPECT_EQ(Consulta.UF, "SP");
  EXPECT_EQ(Consulta.codigo, 450);
  EXPECT_EQ(Consulta.Msg, "Consulta da configuração da UF realizada com sucesso.");
  EXPECT_EQ(Consulta.exigeReceita, "S");
  EXPECT_EQ(Consulta.exigeProduto, "S");
  EXPECT_EQ(Consulta.receita, 100056);
  const TRequisicaoRecebida R = Recebidas(ConfigUF).at(0);
  EXPECT_EQ(R.SoapAction, AcaoConfigUF);
  const std::string Pedido = ConteudoSemCaixa(R.Corpo, "gnreDadosMsg").value_or("");
  // The odd spacing is part of the expected request text. It is legal inside an XML tag, so the
  // schema check that follows still accepts it.
  EXPECT_NE(Pedido.find("<receita  courier=\"N\" >100056</receita>"), std::string::npos) << Pedido;
  EXPECT_EQ(ValidaGNRE(Pedido, "consulta_config_uf_v1.00.xsd"), "");
  EXPECT_NE(std::find(Log.begin(), Log.end(),
                      "Ambiente: 2 \r\nStatus Código: 450 \r\nStatus Descrição: Consulta da "
                      "configuração da UF realizada com sucesso. \r\n"),
            Log.end());
}

// Asks for a result by a receipt number already known, with no batch sent first. A 402 at once
// means a single query and no pause.
TEST_F(GNREWebServices, ResultadoPorReciboConhecido) {
  AdicionaGuia();
  // This answer comes as escaped text.
  std::string Escapada;
  // Escapes in a single pass over the original characters, so the ampersands of the entities just
  // inserted are not escaped again. Branches are wrapped in std::string to give the conditional
  // one common type.
  for (const char C : RespostaResultadoTexto(402, LinhaGuia(1, '0').Texto()))
    Escapada += C == '<'   ? std::string("&lt;")
                : C == '>' ? std::string("&gt;")
                : C == '&' ? std::string("&amp;")
                           : std::string(1, C);
  Portal->Responde("POST", Resultado, AcaoResultado, AnswerResultado(Escapada));
  TGNRERecibo& Recibo = GNRE->WebServices().Recibo;
  Recibo.Recibo = "1234567890";
  ASSERT_TRUE(Recibo.Executa());
  EXPECT_EQ(Recibo.codigo, 402);
  EXPECT_EQ(Recibo.Msg, "Situação 402");
  EXPECT_EQ(Recibo.Recibo, "1234567890");
  ASSERT_EQ(Recibo.ResultLote->Guias.Quantidade(), 1u);
  EXPECT_EQ(Recibo.ResultLote->Guias.LeItem(0).RazaoSocialEmitente, "JOÃO & FILHOS LTDA");
  EXPECT_TRUE(Esperas.empty());
  const std::string Pedido =
      ConteudoSemCaixa(Recebidas(Resultado).at(0).Corpo, "gnreDadosMsg").value_or("");
  EXPECT_NE(Pedido.find("<numeroRecibo>1234567890</numeroRecibo>"), std::string::npos);
}
