/*
 * Drives the component's service calls from selection of a city to the finished response, with
 * test providers that record what they were asked to do in a shared script object, FRoteiro. A
 * test usually picks a city, which selects the provider, adjusts that provider's settings or the
 * script's hooks, and then calls the component or the provider. The city comes first because the
 * adjusted settings belong to the selected provider. Results are read from the component's
 * response objects, from the script's lists and from files in a temporary folder, while waits and
 * status changes arrive through callbacks that only record them.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/DFeException.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/RegistroProvedores.h"
#include "nfse/core/VEZuNFSeX.h"
#include "platform/base/DataHora.h"
#include "platform/crypto/AssinaturaXml.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/nfse/comum/ProvedorTeste.h"

using namespace NFSe;

namespace {
namespace TesteServicosProvedor {

const std::string Fixtures = std::string(KV_PASTA_FIXTURES) + "/nfse/";

// A component on the test table, in production, whose provider is the test
// family with its profile (city 1000002) or without one (city 1000001).
class ServicosProvedor : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp rewrites the six trailing X characters in place, so it needs a writable buffer.
    // FPasta is assigned only after the call, when the string holds the real name.
    std::string Modelo = (fs::temp_directory_path() / "nfseservXXXXXX").string();
    // A failure here leaves SetUp at once and gtest skips the test body, but TearDown still runs,
    // with C null and FPasta empty.
    ASSERT_NE(mkdtemp(Modelo.data()), nullptr);
    FPasta = Modelo;
    // The same provider is registered twice and told apart by version; only the ve202 factory
    // receives PerfilTeste. Both factories work on this FRoteiro object, so a test can script or
    // reset it after registration.
    FRegistro.Registra(TnfseProvedor::proBetha, {TVersaoNFSe::ve100},
                       FabricaTeste<TProvedorTeste>(FRoteiro));
    FRegistro.Registra(TnfseProvedor::proBetha, {TVersaoNFSe::ve202},
                       FabricaTeste<TProvedorTeste202>(FRoteiro, &PerfilTeste));
    C = std::make_unique<TVEZuNFSeX>(&FRegistro);
    TConfiguracoesNFSe& Conf = C->Configuracoes();
    Conf.ArquivoChave = (FPasta / "chave").string();
    Conf.Arquivos().AtribuiIniServicos(Fixtures + "provedores.ini");
    Conf.Arquivos().AtribuiPathSalvar((FPasta / "salvar").string());
    Conf.Arquivos().PathGer = (FPasta / "ger").string();
    Conf.Arquivos().AtribuiPathSchemas(std::string(KV_ESQUEMAS_NFSE) + "/ABRASF/2.02");
    Conf.Geral().MontarPathSchema = false;
    // DANFSeLigadoNosDoisSentidos depends on this setting, since it expects the printer to be told
    // snSim for production.
    Conf.WebServices().Ambiente = taProducao;
    // Takes the place of real waiting: the requested time is recorded in milliseconds, so tests
    // with repeated queries finish at once and can compare the exact sequence of waits.
    C->Espera = [this](std::chrono::milliseconds Tempo) { FEsperas.push_back(Tempo.count()); };
    // Status() is read inside the callback, so FStatus keeps the value after each change and not
    // just the last one.
    C->OnStatusChange = [this] { FStatus.push_back(C->Status()); };
  }
  void TearDown() override {
    // The component goes before the folder and before the other members, because its callbacks
    // write to FEsperas and FStatus, which are declared after it and would otherwise be destroyed
    // first.
    C.reset();
    fs::remove_all(FPasta);
  }

  // Sets the municipality code and then asks for the provider it selects. The reference is the
  // provider in use, so settings changed through it affect the calls that follow. A provider of
  // another family makes the cast throw std::bad_cast.
  TVEZuNFSeXProvider& Cidade(int Codigo) {
    C->Configuracoes().Geral().AtribuiCodigoMunicipio(Codigo);
    return dynamic_cast<TVEZuNFSeXProvider&>(C->ProvedorSelecionado());
  }

  // Numbers the RPS from 1 to Quantidade, so the second note is "2", which the printing test
  // relies on. Zero adds nothing.
  void AdicionaNotas(int Quantidade) {
    for (int I = 1; I <= Quantidade; ++I)
      C->NotasFiscais().AdicionaNota().NFSe.IdentificacaoRps.Numero = std::to_string(I);
  }

  // Keeps the errors in the order they were added. Comparing the whole list, not just one code,
  // also catches an unexpected extra error; an empty list means there was none.
  static std::vector<std::string> Codigos(const TNFSeWebserviceResponse& R) {
    std::vector<std::string> Lista;
    for (size_t I = 0; I < R.Erros.Count(); ++I) Lista.push_back(R.Erros.PegaItem(I).Codigo);
    return Lista;
  }

  fs::path FPasta;
  TRoteiroTeste FRoteiro;
  // C is built with a pointer to this registry. Members are destroyed in reverse order, so the
  // registry and the script must stay declared before C.
  TRegistroProvedores FRegistro;
  std::unique_ptr<TVEZuNFSeX> C;
  std::vector<int64_t> FEsperas;
  std::vector<int> FStatus;
};

// Drivers.

TEST_F(ServicosProvedor, SchemaAsteriscosNaoCriaServico) {
  // A schema name made of asterisks turns the operation off for the provider: the call ends with
  // the single error X001, before any service object is created.
  Cidade(1000001).PegaConfigSchemas().ConsultarSituacao = "***";
  C->ProvedorSelecionado().ConsultaSituacao();
  EXPECT_EQ(Codigos(C->WebService().ConsultaSituacao), std::vector<std::string>{"X001"});
  EXPECT_TRUE(FRoteiro.ServicosCriados.empty());
  EXPECT_EQ(C->Status(), 0);
}

TEST_F(ServicosProvedor, ModoDeEnvioDoEmite) {
  // DoPerfil goes into the provider's settings while Emite always asks for envAutomatico, so the
  // profile decides. When the profile is automatic too, one note ends up in GerarNFSe instead of a
  // batch.
  const struct {
    TModoEnvioNFSe DoPerfil;
    TOperacaoNFSe Servico;
    const char* Operacao;
  } Casos[] = {
      {TModoEnvioNFSe::envLoteAssincrono, TOperacaoNFSe::opRecepcionar, "Recepcionar"},
      {TModoEnvioNFSe::envAutomatico, TOperacaoNFSe::opGerarNFSe, "GerarNFSe"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Operacao);
    // Assigned in place so that the factories keep seeing the same object, now with empty lists.
    // Otherwise the second case would still hold the first one's calls.
    FRoteiro = TRoteiroTeste();
    TVEZuNFSeXProvider& P = Cidade(1000002);
    P.PegaConfigGeral().ModoEnvio = Caso.DoPerfil;
    P.PegaConfigSchemas().Validar = false;
    // The note list belongs to the component and outlives the iteration; without this the second
    // case would send two notes instead of one.
    C->NotasFiscais().Clear();
    AdicionaNotas(1);
    // Queries that follow an asynchronous send would add their own entries to ServicosCriados and
    // Chamadas.
    C->Configuracoes().Geral().ConsultaLoteAposEnvio = false;
    C->Emite("7", TModoEnvioNFSe::envAutomatico, false);
    EXPECT_EQ(Codigos(C->WebService().Emite), std::vector<std::string>());
    EXPECT_EQ(FRoteiro.ServicosCriados, std::vector<TOperacaoNFSe>{Caso.Servico});
    EXPECT_EQ(FRoteiro.Chamadas, std::vector<std::string>{Caso.Operacao});
  }
}

TEST_F(ServicosProvedor, ConsultaNFSePorMetodo) {
  TVEZuNFSeXProvider& P = Cidade(1000001);
  P.PegaConfigSchemas().Validar = false;
  TNFSeConsultaNFSeResponse& R = C->WebService().ConsultaNFSe;
  // Type 3 leads to the query by service provided and is still 3 afterwards, unlike type 2 below.
  R.InfConsultaNFSe().tpConsulta = 3;
  C->ProvedorSelecionado().ConsultaNFSe();
  EXPECT_EQ(R.Metodo, TOperacaoNFSe::opConsultarNFSeServicoPrestado);
  EXPECT_EQ(R.InfConsultaNFSe().tpConsulta, 3);
  EXPECT_EQ(FRoteiro.Chamadas, std::vector<std::string>{"ConsultarNFSeServicoPrestado"});

  FRoteiro.Chamadas.clear();
  // The same response object serves both queries, so its state and the recorded calls are cleared
  // before the second one.
  R.Limpa();
  // The value set by the caller does not survive: type 2 is prepared as "porFaixa", the field then
  // reads 1 and the operation called is ConsultarNFSePorFaixa.
  R.InfConsultaNFSe().tpConsulta = 2;
  C->ProvedorSelecionado().ConsultaNFSe();
  EXPECT_EQ(FRoteiro.PreparadosConsultaNFSe.back(), "porFaixa");
  EXPECT_EQ(R.InfConsultaNFSe().tpConsulta, 1);
  EXPECT_EQ(FRoteiro.Chamadas, std::vector<std::string>{"ConsultarNFSePorFaixa"});
}

TEST_F(ServicosProvedor, MetodoDecideOTipoEOPrefixo) {
  Cidade(1000001).PegaConfigSchemas().Validar = false;
  // Makes the test provider choose this method while preparing the query. The type is then derived
  // from the method, so the 0 set below becomes 3.
  FRoteiro.MetodoPeriodo = TOperacaoNFSe::opConsultarNFSeServicoPrestado;
  TNFSeConsultaNFSeResponse& R = C->WebService().ConsultaNFSe;
  TInfConsultaNFSe& Inf = R.InfConsultaNFSe();
  Inf.tpConsulta = 0;
  Inf.NumeroIniNFSe = "12";
  Inf.NumeroFinNFSe = "x";
  Inf.Pagina = 2;
  C->ProvedorSelecionado().ConsultaNFSe();
  EXPECT_EQ(Inf.tpConsulta, 3);
  EXPECT_EQ(FRoteiro.Chamadas, std::vector<std::string>{"ConsultarNFSeServicoPrestado"});
  // The file prefix joins the first number padded to 15 digits, the last number padded to 15 and
  // the page padded to 6. "12" gives 000000000000012, "x" is not a number and counts as 0, and
  // page 2 gives 000002.
  EXPECT_EQ(FRoteiro.Prefixos,
            std::vector<std::string>{"000000000000012" + std::string(15, '0') + "000002"});
}

TEST_F(ServicosProvedor, FalhaDeConexao) {
  Cidade(1000001).PegaConfigSchemas().Validar = false;
  // Keyed by operation name, this makes the scripted call fail with the given text. The failure
  // must come back as error X999 in the response and not as an exception.
  FRoteiro.ErrosWS["ConsultarSituacao"] = "recusado";
  C->ProvedorSelecionado().ConsultaSituacao();
  const TNFSeConsultaSituacaoResponse& R = C->WebService().ConsultaSituacao;
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X999");
  EXPECT_EQ(R.Erros.PegaItem(0).Descricao, "Erro de Conexão: recusado");
  EXPECT_FALSE(R.Sucesso);
  // The envelope is kept in the response even when sending fails, so the user can still see what
  // would have gone out.
  EXPECT_EQ(R.EnvelopeEnvio, "<env><ConsultarSituacaoLoteRpsEnvio/></env>");
  EXPECT_EQ(C->Status(), 0);
}

TEST_F(ServicosProvedor, StatusDeUmaConsultaComSucesso) {
  Cidade(1000001).PegaConfigSchemas().Validar = false;
  C->ProvedorSelecionado().ConsultaSituacao();
  EXPECT_TRUE(C->WebService().ConsultaSituacao.Sucesso);
  // The complete sequence is compared, so an extra, missing or reordered status change fails here.
  // Selecting the city adds no entry of its own, and the last value is 0, as it is after the
  // failures tested elsewhere.
  EXPECT_EQ(FStatus, (std::vector<int>{2, 11, 10, 0}));
}

TEST_F(ServicosProvedor, RequisicaoInvalidaNaoEEnviada) {
  Cidade(1000002);
  // The root element has none of its content, and this city keeps schema validation on. The
  // request must stop with X800 before it reaches the service.
  FRoteiro.RequisicaoConsulta = "<ConsultarSituacaoLoteRpsEnvio/>";
  C->ProvedorSelecionado().ConsultaSituacao();
  const TNFSeConsultaSituacaoResponse& R = C->WebService().ConsultaSituacao;
  ASSERT_EQ(Codigos(R), std::vector<std::string>{"X800"});
  // rfind with position 0 tests for a prefix. What follows is only required to exist, since its
  // wording comes from the validator.
  EXPECT_EQ(R.Erros.PegaItem(0).Descricao.rfind("Erro de Validação: ", 0), 0u);
  EXPECT_GT(R.Erros.PegaItem(0).Descricao.size(), std::string("Erro de Validação: ").size());
  EXPECT_TRUE(FRoteiro.Chamadas.empty());
}

TEST_F(ServicosProvedor, LoteComRpsAssinado) {
  TVEZuNFSeXProvider& P = Cidade(1000002);
  TConfiguracoesNFSe& Conf = C->Configuracoes();
  Conf.Certificados().AtribuiArquivoPFX(CertificadosTeste().ClientePfx().string());
  Conf.Certificados().AtribuiSenha(TCertificadosTeste::Senha);
  // Asks for a signature on each RPS itself. It needs the PFX and password set above; without them
  // signing ends as in AssinarSemCertificado.
  P.PegaConfigAssinar().Rps = true;
  P.PegaConfigSchemas().Validar = false;
  Conf.Geral().ConsultaLoteAposEnvio = false;
  AdicionaNotas(1);
  C->Emite("3", TModoEnvioNFSe::envLoteAssincrono, false);
  ASSERT_EQ(Codigos(C->WebService().Emite), std::vector<std::string>());
  const TNotaFiscal& Nota = C->NotasFiscais().PegaItem(0);
  ASSERT_FALSE(Nota.NomeArqRps.empty());
  const std::string Salvo = LeArquivo(Nota.NomeArqRps);
  std::string Motivo;
  // The saved file is checked twice, by the library's own verifier and then by xmlsec1 against the
  // test CA, so a mistake shared by our signer and our verifier would still show.
  EXPECT_TRUE(VerificaAssinaturaXml(Salvo, "Id", Motivo)) << Motivo;
  std::string Saida;
  // Without a DTD, xmlsec1 cannot know that Id is an identifier, so --id-attr names the attribute
  // and its element; otherwise the signature's reference could not be resolved. Exit code 0 means
  // the signature was verified.
  EXPECT_EQ(ExecutaPrograma({"/usr/bin/xmlsec1", "--verify", "--id-attr:Id",
                             "InfDeclaracaoPrestacaoServico", "--trusted-pem",
                             CertificadosTeste().CA().string(), Nota.NomeArqRps},
                            &Saida),
            0)
      << Saida;
  // Signing must reach the batch that is sent and not only the copy on disk.
  EXPECT_NE(C->WebService().Emite.XmlEnvio.find("<Signature"), std::string::npos);
}

TEST_F(ServicosProvedor, AssinarSemCertificado) {
  TVEZuNFSeXProvider& P = Cidade(1000001);
  P.PegaConfigSchemas().Validar = false;
  // Signing is requested but no certificate is configured. The call must end with X801 and send
  // nothing, rather than go out unsigned.
  P.PegaConfigAssinar().ConsultarSituacao = true;
  P.PegaConfigMsgDados().ConsultarSituacao.InfElemento = "ConsultarSituacaoLoteRpsEnvio";
  C->ProvedorSelecionado().ConsultaSituacao();
  EXPECT_EQ(Codigos(C->WebService().ConsultaSituacao), std::vector<std::string>{"X801"});
  EXPECT_TRUE(FRoteiro.Chamadas.empty());
}

TEST_F(ServicosProvedor, SubstituicaoComCancelamentoComErro) {
  TVEZuNFSeXProvider& P = Cidade(1000001);
  P.PegaConfigSchemas().Validar = false;
  AdicionaNotas(1);
  // A substitution prepares a cancellation first. This hook makes that step report X108, which
  // must appear in the substitution's own response and stop it before any call.
  FRoteiro.PreparaCancelaNFSe = [](TNFSeCancelaNFSeResponse& R) {
    TNFSeEventoCollectionItem& E = R.Erros.AdicionaItem();
    E.Codigo = "X108";
    E.Descricao = "Numero da NFSe não informado.";
  };
  C->ProvedorSelecionado().SubstituiNFSe();
  const TNFSeSubstituiNFSeResponse& R = C->WebService().SubstituiNFSe;
  EXPECT_EQ(Codigos(R), std::vector<std::string>{"X108"});
  EXPECT_TRUE(FRoteiro.Chamadas.empty());
  EXPECT_EQ(C->Status(), 0);
}

TEST_F(ServicosProvedor, SubstituicaoSemMensagemNaoImplementada) {
  Cidade(1000001).PegaConfigSchemas().Validar = false;
  AdicionaNotas(1);
  C->WebService().SubstituiNFSe.InfCancelamento().NumeroNFSe = "9";
  try {
    C->ProvedorSelecionado().SubstituiNFSe();
    // Reached only when nothing was raised. ADD_FAILURE records the failure without throwing, so
    // the catch below does not swallow it.
    ADD_FAILURE();
  } catch (const EVEZuNFSeException& E) {
    EXPECT_STREQ(E.what(), "Serviço não implementado para este provedor.");
  }
  // The cancellation request was already built when the exception came, which shows the order of
  // the two steps. The status must return to 0 on this path as well.
  EXPECT_EQ(C->WebService().SubstituiNFSe.PedCanc, "<Pedido>9</Pedido>");
  EXPECT_EQ(C->Status(), 0);
}

TEST_F(ServicosProvedor, SubstituicaoDeDuasNotas) {
  Cidade(1000001);
  // A substitution takes a single RPS, so two notes exceed the maximum and the message quotes the
  // actual count.
  AdicionaNotas(2);
  C->ProvedorSelecionado().SubstituiNFSe();
  const TNFSeSubstituiNFSeResponse& R = C->WebService().SubstituiNFSe;
  ASSERT_EQ(Codigos(R), std::vector<std::string>{"X003"});
  EXPECT_EQ(R.Erros.PegaItem(0).Descricao,
            "Conjunto de RPS transmitidos (máximo de 1 RPS) excedido. Quantidade atual: 2");
}

// Own-layout batch.

TEST_F(ServicosProvedor, ConferenciaDoLote) {
  // Zero notes fall below the minimum and give two errors, X002 and then X005 with the text about
  // the minimum; 51 notes pass the maximum of 50. Ultima is the description of the last error.
  const struct {
    int Notas;
    TModoEnvioNFSe Modo;
    std::vector<std::string> Codigos;
    const char* Ultima;
  } Casos[] = {
      {0, TModoEnvioNFSe::envLoteAssincrono, {"X002", "X005"},
       "Conjunto de RPS transmitidos (mínimo de 1 RPS). Quantidade atual: 0"},
      {51, TModoEnvioNFSe::envLoteAssincrono, {"X003"},
       "Conjunto de RPS transmitidos (máximo de 50 RPS) excedido. Quantidade atual: 51"},
      {1, TModoEnvioNFSe::envGerarNFSe, {}, ""},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Notas);
    TVEZuNFSeXProvider& P = Cidade(1000001);
    P.PegaConfigSchemas().Validar = false;
    // For envGerarNFSe the minimum is set to 2 while only one note is sent. No error is expected,
    // so the minimum does not apply to that mode.
    P.PegaConfigGeral().NumMinRpsEnviar = Caso.Modo == TModoEnvioNFSe::envGerarNFSe ? 2 : 1;
    C->NotasFiscais().Clear();
    AdicionaNotas(Caso.Notas);
    C->Configuracoes().Geral().ConsultaLoteAposEnvio = false;
    C->Emite("1", Caso.Modo, false);
    const TNFSeEmiteResponse& R = C->WebService().Emite;
    EXPECT_EQ(Codigos(R), Caso.Codigos);
    if (!Caso.Codigos.empty()) {
      EXPECT_EQ(R.Erros.PegaItem(R.Erros.Count() - 1).Descricao, Caso.Ultima);
    }
  }
}

TEST_F(ServicosProvedor, PrefixosENamespacesDoLote) {
  TVEZuNFSeXProvider& P = Cidade(1000001);
  TConfigMsgDados& M = P.PegaConfigMsgDados();
  // Prefixo is paired with the namespace of LoteRps, and PrefixoTS with the namespace of XmlRps.
  // Different values on both sides make a mix-up visible.
  M.Prefixo = "ns1";
  M.PrefixoTS = "tipos";
  M.LoteRps.xmlns = "urn:a";
  M.XmlRps.xmlns = "urn:b";
  P.PegaConfigSchemas().Validar = false;
  TNFSeParamsResponse Recebidos;
  FRoteiro.GeraMsgDadosEmite = [&](TNFSeEmiteResponse&, TNFSeParamsResponse& Params) {
    // Copied inside the hook because the parameters belong to the running call and are examined
    // only after Emite returns.
    Recebidos = Params;
  };
  AdicionaNotas(1);
  C->Configuracoes().Geral().ConsultaLoteAposEnvio = false;
  C->Emite("12", TModoEnvioNFSe::envLoteAssincrono, false);
  // Each declaration starts with a space so that the text can be appended straight after an
  // element name. The prefixes below carry their colon for the same reason.
  EXPECT_EQ(Recebidos.NameSpace, " xmlns:ns1=\"urn:a\" xmlns:tipos=\"urn:b\"");
  EXPECT_EQ(Recebidos.Prefixo, "ns1:");
  EXPECT_EQ(Recebidos.Prefixo2, "tipos:");
  EXPECT_EQ(Recebidos.IdAttr, " Id=\"Lote_12\"");
  EXPECT_EQ(Recebidos.Xml.rfind("<tipos:Rps>", 0), 0u);
}

TEST_F(ServicosProvedor, TrocaQuebraDeLinha) {
  // A CR LF pair counts as one line break, so one space takes its place and not two.
  EXPECT_EQ(TVEZuNFSeProviderProprio::TrocaQuebraDeLinha("a\r\nb", " "), "a b");
  EXPECT_EQ(TVEZuNFSeProviderProprio::TrocaQuebraDeLinha("a\rb\nc", ""), "abc");
  // A text made only of blanks comes back untouched, line break included.
  EXPECT_EQ(TVEZuNFSeProviderProprio::TrocaQuebraDeLinha(" \r\n", ""), " \r\n");
}

// Files.

TEST_F(ServicosProvedor, ArquivosDaNota) {
  TVEZuNFSeXProvider& P = Cidade(1000001);
  TConfiguracoesNFSe& Conf = C->Configuracoes();
  TNotaFiscal& Nota = C->NotasFiscais().AdicionaNota();
  Nota.NFSe.Numero = "55";
  // With saving off, SalvaArquivoNFSe still marks the note as received and works out NomeArq; only
  // the writing is left out.
  Conf.Geral().Salvar = false;
  P.SalvaArquivoNFSe(Nota);
  EXPECT_TRUE(Nota.NFSeRecebida);
  EXPECT_EQ(Nota.NomeArq.substr(Nota.NomeArq.size() - 12), "/55-nfse.xml");
  EXPECT_FALSE(fs::exists(Nota.NomeArq));

  Conf.Geral().Salvar = true;
  Nota.NFSe.IdentificacaoRps.Numero = "8";
  Nota.NFSe.Numero.clear();
  Nota.XmlRps = "<Rps/>";
  P.SalvaArquivoRps(Nota);
  // The XML had no declaration, so the UTF-8 one is put in front when the file is written.
  EXPECT_EQ(LeArquivo(Nota.NomeArqRps), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Rps/>");

  // Cleared so that the name is worked out again, this time with the extension of the JSON format.
  Nota.NomeArqRps.clear();
  P.PegaConfigGeral().FormatoArqRps = TFormatoArq::tfaJson;
  // An XML declaration in front of JSON would make the file unreadable as JSON, so only the text
  // after it may be written.
  Nota.XmlRps = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>{\"rps\":1}";
  P.SalvaArquivoRps(Nota);
  EXPECT_EQ(Nota.NomeArqRps.substr(Nota.NomeArqRps.size() - 10), "8-rps.json");
  EXPECT_EQ(LeArquivo(Nota.NomeArqRps), "{\"rps\":1}");

  std::vector<std::string> Log;
  C->OnGerarLog = [&Log](const std::string& Linha, bool&) { Log.push_back(Linha); };
  // The call must neither raise nor leave a PDF in the output folder under the shortened name; a
  // single log line is the only trace.
  P.SalvaPdfNFSe("../fora", "%PDF-");
  EXPECT_FALSE(fs::exists(FPasta / "ger" / "NFSe" / "fora-nfse.pdf"));
  EXPECT_EQ(Log.size(), 1u);
}

TEST_F(ServicosProvedor, SegredosNaoVaoParaOArquivoDoRps) {
  TVEZuNFSeXProvider& P = Cidade(1000001);
  C->Configuracoes().Geral().Emitente.WSSenha = "s&gredo";
  TNotaFiscal& Nota = C->NotasFiscais().AdicionaNota();
  Nota.NFSe.IdentificacaoRps.Numero = "3";
  // The password contains an ampersand, so in XML it appears escaped and has to be searched for in
  // that form. An element holding exactly the password is emptied, while Obs, where it is part of
  // a longer text, is kept.
  Nota.XmlRps = "<Rps><Senha>s&amp;gredo</Senha><Obs>s&amp;gredo mais</Obs></Rps>";
  P.SalvaArquivoRps(Nota);
  EXPECT_EQ(LeArquivo(Nota.NomeArqRps), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                        "<Rps><Senha></Senha><Obs>s&amp;gredo mais</Obs></Rps>");
  // Only the copy on disk is changed. The note in memory still needs the password for sending.
  EXPECT_EQ(Nota.XmlRps, "<Rps><Senha>s&amp;gredo</Senha><Obs>s&amp;gredo mais</Obs></Rps>");
}

TEST_F(ServicosProvedor, GeraLoteSalvaMesmoSemSalvar) {
  TVEZuNFSeXProvider& P = Cidade(1000001);
  P.PegaConfigSchemas().Validar = false;
  // GeraLote writes its file even so, because that file is the result the user asked for. Its name
  // is the batch number followed by "-env-lot.xml".
  C->Configuracoes().Geral().Salvar = false;
  AdicionaNotas(1);
  C->WebService().GerarLote.NumeroLote = "77";
  C->ProvedorSelecionado().GeraLote();
  const TNFSeEmiteResponse& R = C->WebService().GerarLote;
  EXPECT_EQ(R.NomeArq, (FPasta / "salvar" / "77-env-lot.xml").string());
  EXPECT_TRUE(fs::exists(R.NomeArq));
}

TEST_F(ServicosProvedor, LoteNaoSaiDaPasta) {
  Cidade(1000001).PegaConfigSchemas().Validar = false;
  AdicionaNotas(1);
  // The path part of the batch number is dropped, leaving "78". Kept as it is, the file would land
  // one level up, directly in FPasta, which the last check rules out.
  C->WebService().GerarLote.NumeroLote = "../78";
  C->ProvedorSelecionado().GeraLote();
  EXPECT_EQ(C->WebService().GerarLote.NomeArq, (FPasta / "salvar" / "78-env-lot.xml").string());
  EXPECT_FALSE(fs::exists(FPasta / "78-env-lot.xml"));
}

TEST_F(ServicosProvedor, BasesQueOsLeiautesCompletam) {
  TNFSe N;
  // Each call sits in a lambda so that it runs inside the try below and not while the table is
  // being built.
  const struct {
    std::function<void()> Chamada;
    const char* Mensagem;
  } Casos[] = {
      {[&] { TNFSeWClass(N).GeraXml(); }, "TNFSeWClass.GerarXml, não implementado"},
      {[&] { TNFSeRClass(N).LeXml(); }, "TNFSeRClass.LerXml, não implementado"},
      {[&] {
         TVEZuNFSeXWebserviceSoap11(*C, "text/xml", "POST", "", TOperacaoNFSe::opCancelarNFSe)
             .Cancelar("", "<x/>");
       },
       "Serviço não implementado para este provedor."},
      {[&] { TVEZuNFSeXDANFSeClass().ImprimirDANFSePDF(&N); }, "ImprimirDANFSePDF"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Mensagem);
    try {
      Caso.Chamada();
      ADD_FAILURE();
    } catch (const EVEZuDFeException& E) {
      EXPECT_STREQ(E.what(), Caso.Mensagem);
    }
  }
}

TEST_F(ServicosProvedor, EscritorRecebeOQueOProvedorDa) {
  Cidade(1000001);
  TTimeZoneConf& Fuso = C->Configuracoes().WebServices().TimeZoneConf;
  Fuso.AtribuiModoDeteccao(tzManual);
  Fuso.AtribuiTimeZoneStr("-02:00");
  TNotaFiscal& Nota = C->NotasFiscais().AdicionaNota();
  EXPECT_EQ(Nota.GeraXml(), RpsTeste(""));
  EXPECT_EQ(Nota.Alertas, "Numero vazio\n");
  // Read through the free function and not from the component: generating the XML must also hand
  // the component's time zone to the configuration that the date routines share.
  EXPECT_EQ(ObtemConfFusoHorario().TimeZoneStr(), "-02:00");
}

TEST_F(ServicosProvedor, EscritorRecebeConfiguracaoECredenciais) {
  TVEZuNFSeXProvider& P = Cidade(1000001);
  TConfiguracoesNFSe& Conf = C->Configuracoes();
  Conf.Geral().CNPJPrefeitura = "11222333000181";
  TEmitenteConfNFSe& E = Conf.Geral().Emitente;
  E.WSUser = "u";
  E.WSSenha = "s";
  E.WSChaveAcesso = "ca";
  E.WSChaveAutoriz = "cz";
  E.WSFraseSecr = "f";
  Conf.Geral().RetirarAcentos = false;
  std::string Recebido;
  // The writer exists only while GeraXmlRps runs, so its fields are collected into text here. The
  // five credentials run together, "u", "s", "ca", "cz" and "f" giving "uscaczf".
  FRoteiro.GeraXml = [&](TNFSeWClass& W) {
    Recebido = std::to_string(W.Ambiente) + "|" + std::to_string(W.CodMunEmit) + "|" +
               W.CNPJPrefeitura + "|" + W.Usuario + W.Senha + W.ChaveAcesso + W.ChaveAutoriz +
               W.FraseSecreta + "|" + NomeProvedor(W.Provedor) + "|" +
               std::to_string(W.IniParams == &Conf.Geral().PIniParams()) + "|" +
               std::to_string(W.PegaOpcoes().RetirarAcentos);
    EXPECT_EQ(W.VersaoNFSe, P.PegaConfigGeral().Versao);
    W.Documento = TArvoreXml::Le("<doc/>");
    W.AdicionaAlerta("#1", "T", "D", "M");
    return true;
  };
  std::string Xml, Alertas;
  EXPECT_TRUE(P.GeraXmlRps(C->NotasFiscais().AdicionaNota().NFSe, Xml, Alertas));
  EXPECT_EQ(Recebido, std::to_string(P.PegaConfigGeral().Ambiente) +
                          "|1000001|11222333000181|uscaczf|Betha|1|0");
  EXPECT_EQ(Xml, "<doc/>");
  // %TAGNIVEL% stays literal here; the alert otherwise combines the four arguments given to
  // AdicionaAlerta.
  EXPECT_EQ(Alertas, "TAG:%TAGNIVEL% ID:#1/T(D) - M.\n");

  // A text layout's lines win over the document.
  FRoteiro.GeraXml = [](TNFSeWClass& W) {
    W.Documento = TArvoreXml::Le("<doc/>");
    W.TextoSaida = {"linha 1", "linha 2"};
    return true;
  };
  P.GeraXmlRps(C->NotasFiscais().AdicionaNota().NFSe, Xml, Alertas);
  // Every line gets its own line break, the last one included.
  EXPECT_EQ(Xml, "linha 1\nlinha 2\n");

  // A writer that raises is freed all the same.
  FRoteiro.GeraXml = [](TNFSeWClass&) -> bool { throw std::runtime_error("falhou"); };
  // Earlier calls in this test have already released writers, so the counter is compared with its
  // value just before the call that raises.
  const int Antes = FRoteiro.EscritoresLiberados;
  EXPECT_THROW(P.GeraXmlRps(C->NotasFiscais().AdicionaNota().NFSe, Xml, Alertas),
               std::runtime_error);
  EXPECT_EQ(FRoteiro.EscritoresLiberados, Antes + 1);
}

TEST_F(ServicosProvedor, CarregaNotaXml) {
  TVEZuNFSeXProvider& P = Cidade(1000001);
  // With a null note the XML is loaded into a new one added to the list. With an existing note, as
  // below, that note is refilled and the count stays at 1.
  TNotaFiscal& Nova = P.CarregaNotaXml(nullptr, "<Nfse><Numero>31</Numero></Nfse>");
  EXPECT_EQ(C->NotasFiscais().Count(), 1u);
  EXPECT_EQ(Nova.NFSe.Numero, "31");
  EXPECT_TRUE(Nova.XmlRps.empty());
  TNotaFiscal& Mesma = P.CarregaNotaXml(&Nova, "<Nfse><Numero>32</Numero></Nfse>");
  EXPECT_EQ(&Mesma, &Nova);
  EXPECT_EQ(Nova.XmlNFSe(), "<Nfse><Numero>32</Numero></Nfse>");
  EXPECT_EQ(C->NotasFiscais().Count(), 1u);
}

// Component.

TEST_F(ServicosProvedor, EmailMostraOStatusMesmoQuandoFalha) {
  // No mail settings were made, so sending fails. Status 7 must still be followed by 0, which
  // means the status is restored while the exception passes through.
  EXPECT_THROW(C->EnviaEmail("a@b.c", "Nota"), EVEZuDFeException);
  EXPECT_EQ(FStatus, (std::vector<int>{7, 0}));
  EXPECT_EQ(C->ObtemNomeModeloDFe(), "NFSe");
  EXPECT_EQ(C->ObtemNamespaceUri(), "");
}

TEST_F(ServicosProvedor, ConsultasAposOEnvio) {
  // Status "3" ends the polling early, so the second case queries twice although 5 attempts are
  // allowed. The third case keeps receiving "1" and stops at its limit of 2. Both then query the
  // batch; a synchronous send does neither.
  const struct {
    TModoEnvioNFSe Modo;
    int Tentativas;
    std::vector<std::string> Situacoes;  // answered in turn
    bool NumLote;
    std::vector<std::string> Chamadas;
    std::vector<int64_t> Esperas;
  } Casos[] = {
      {TModoEnvioNFSe::envLoteSincrono, 5, {"1"}, false, {"RecepcionarSincrono"}, {}},
      {TModoEnvioNFSe::envLoteAssincrono, 5, {"1", "3"}, true,
       {"Recepcionar", "ConsultarSituacao", "ConsultarSituacao", "ConsultarLote"},
       {0, 1000, 1000}},
      {TModoEnvioNFSe::envLoteAssincrono, 2, {"1"}, false,
       {"Recepcionar", "ConsultarSituacao", "ConsultarSituacao", "ConsultarLote"},
       {0, 1000, 1000}},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(static_cast<int>(Caso.Modo));
    FRoteiro = TRoteiroTeste();
    FEsperas.clear();
    TVEZuNFSeXProvider& P = Cidade(1000001);
    P.PegaConfigSchemas().Validar = false;
    P.PegaConfigGeral().ConsultaSitLote = true;
    P.PegaConfigMsgDados().UsarNumLoteConsLote = Caso.NumLote;
    // The interval asked for is 500, yet the waits expected in the table are 1000, after a first
    // wait of 0.
    C->Configuracoes().WebServices().AtribuiIntervaloTentativas(500);
    C->Configuracoes().WebServices().AtribuiTentativas(Caso.Tentativas);
    C->NotasFiscais().Clear();
    AdicionaNotas(1);
    size_t Vez = 0;
    FRoteiro.TrataRetornoConsultaSituacao = [&](TNFSeConsultaSituacaoResponse& R) {
      // Once the answers run out the last one is repeated: with {"1"} every query receives "1",
      // and with {"1", "3"} the second receives "3".
      R.Situacao = Caso.Situacoes[std::min(Vez++, Caso.Situacoes.size() - 1)];
    };
    FRoteiro.TrataRetornoEmite = [](TNFSeEmiteResponse& R) { R.Protocolo = "P1"; };
    C->Emite("9", Caso.Modo, false);
    EXPECT_EQ(FRoteiro.Chamadas, Caso.Chamadas);
    EXPECT_EQ(FEsperas, Caso.Esperas);
    // The batch number goes into the query only when the provider asks for it. The third case
    // expects it empty after the second left "9", so values from an earlier send must not linger.
    EXPECT_EQ(C->WebService().ConsultaLoteRps.NumeroLote, Caso.NumLote ? "9" : "");
    EXPECT_EQ(C->WebService().ConsultaLoteRps.Protocolo,
              Caso.Modo == TModoEnvioNFSe::envLoteAssincrono ? "P1" : "");
  }
}

// Records the RPS number of each printed note instead of drawing anything. It dereferences its
// argument, so it must be given a note.
class TDANFSeTeste : public TVEZuNFSeXDANFSeClass {
public:
  std::vector<std::string> Impressas;  // the RPS numbers
  void ImprimirDANFSe(const TNFSe* NFSe) override {
    Impressas.push_back(NFSe->IdentificacaoRps.Numero);
  }
};

TEST_F(ServicosProvedor, DANFSeLigadoNosDoisSentidos) {
  TVEZuNFSeXProvider& P = Cidade(1000001);
  P.PegaConfigSchemas().Validar = false;
  C->Configuracoes().Geral().ConsultaLoteAposEnvio = false;
  AdicionaNotas(2);
  // Only a note marked as received is printed, so the expected list holds "2" and not "1".
  C->NotasFiscais().PegaItem(1).NFSeRecebida = true;
  TDANFSeTeste D;
  C->AtribuiDANFSE(&D);
  // Linking the same printer a second time must leave both ends of the link as they were.
  C->AtribuiDANFSE(&D);
  EXPECT_EQ(C->DANFSE(), &D);
  EXPECT_EQ(D.VEZuNFSe(), C.get());
  C->Emite("1", TModoEnvioNFSe::envLoteAssincrono, true);
  EXPECT_EQ(D.Impressas, std::vector<std::string>{"2"});
  EXPECT_EQ(D.Provedor, TnfseProvedor::proBetha);
  EXPECT_EQ(D.Producao, TnfseSimNao::snSim);
  EXPECT_EQ(FStatus.back(), 0);
  {
    TDANFSeTeste Outro;
    // Linking from the printer's side has the same effect as from the component's. It also
    // replaces the previous printer, so D must lose its link to the component.
    Outro.AtribuiVEZuNFSe(C.get());
    EXPECT_EQ(C->DANFSE(), &Outro);
    EXPECT_EQ(D.VEZuNFSe(), nullptr);
  }
  // Outro was destroyed at the end of the block, and its destruction must clear the component's
  // pointer to it.
  EXPECT_EQ(C->DANFSE(), nullptr);
  // Emitting without a printer skips the printing quietly, whereas asking a note to print itself
  // raises an error.
  C->Emite("2", TModoEnvioNFSe::envLoteAssincrono, true);
  EXPECT_EQ(D.Impressas.size(), 1u);
  try {
    C->NotasFiscais().PegaItem(0).Imprime();
    ADD_FAILURE();
  } catch (const EVEZuNFSeException& E) {
    EXPECT_STREQ(E.what(), "Componente DANFSE não associado.");
  }
}

TEST_F(ServicosProvedor, HashEIdentificador) {
  EXPECT_EQ(C->CalculaHashAutenticacao("a b"),
            "2d408a0717ec188158278a796c689044361dc6fdde28d6f04973b80896e1823975cdbf12eb63f9e05"
            "91328ee235d80e9b5bf1aa6a44f4617ff3caf6400eb172d");
  TNFSe N;
  N.Numero = "123";
  N.SeriePrestacao = "A";
  EXPECT_EQ(C->MontaIdentificadorNota(&N), "123A");
  N.Numero.clear();
  N.IdentificacaoRps.Numero = "45";
  N.IdentificacaoRps.Serie = "B/..";
  // Without an NFS-e number the RPS number and series are used. The characters "/.." are dropped
  // from the series, as they do not belong in a file name.
  EXPECT_EQ(C->MontaIdentificadorNota(&N), "45B");
  N.Numero = "123";
  N.DataEmissao = EncodeDate(2024, 5, 2);
  N.Prestador.IdentificacaoPrestador.CpfCnpj = "12345678000195";
  C->Configuracoes().Arquivos().NomeLongoNFSe = true;
  C->Configuracoes().WebServices().AtribuiUF("SP");
  // In the long form 35 is the code of SP, 2405 is May 2024, the 14 digits of the CNPJ follow, and
  // the number 123 closes it padded with zeros. State, date and CNPJ therefore all have to be set.
  EXPECT_EQ(C->MontaIdentificadorNota(&N), "3524051234567800019556000000000000123");
}

TEST_F(ServicosProvedor, LinkComListaVazia) {
  Cidade(1000007);
  EXPECT_EQ(C->NotasFiscais().Count(), 0u);
  EXPECT_EQ(C->MontaLinkNFSe("1", "", "", ""), "http://betha/link");
  // Counted again because a note created just to build the link must not stay in the list.
  EXPECT_EQ(C->NotasFiscais().Count(), 0u);
}

// Note list.

TEST_F(ServicosProvedor, BuscasNaLista) {
  Cidade(1000001);
  // Each pair is the RPS number and the NFS-e number. The NFS-e numbers are out of order and of
  // different lengths, and RPS "5" appears twice to show which of two equal entries is found.
  const char* Dados[][2] = {{"12A", "300"}, {"5", "100"}, {"5", "200"}, {"7", "50"}};
  for (const auto& D : Dados) {
    TNotaFiscal& N = C->NotasFiscais().AdicionaNota();
    N.NFSe.IdentificacaoRps.Numero = D[0];
    N.NFSe.Numero = D[1];
  }
  TNotasFiscais& L = C->NotasFiscais();
  // A search sorts the list by the field it looks in, so positions change and the order of the
  // searches in this test matters.
  ASSERT_NE(L.BuscaPorNumeroNFSe("50"), nullptr);
  EXPECT_EQ(L.BuscaPorNumeroNFSe("50")->NFSe.IdentificacaoRps.Numero, "7");
  // Equal numbers keep the order of the previous sort, by NFS-e number.
  ASSERT_NE(L.BuscaPorNumeroRps("5"), nullptr);
  EXPECT_EQ(L.BuscaPorNumeroRps("5")->NFSe.Numero, "100");
  // "12A" is not a whole number and counts as 0, so a search for "0" finds it.
  ASSERT_NE(L.BuscaPorNumeroRps("0"), nullptr);
  EXPECT_EQ(L.BuscaPorNumeroRps("0")->NFSe.Numero, "300");
  EXPECT_EQ(L.BuscaPorNumeroRps("8"), nullptr);
}

TEST_F(ServicosProvedor, CarregaArquivosPeloNome) {
  Cidade(1000001);
  // The file name decides where the path is stored: "-rps.xml" at the end means an RPS file. Case
  // matters, so "NOTA-RPS.XML" is treated as an NFS-e.
  const struct {
    const char* Nome;
    bool DeRps;
  } Casos[] = {{"lote-rps.xml", true}, {"nota.xml", false}, {"NOTA-RPS.XML", false}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    const fs::path Arquivo = FPasta / Caso.Nome;
    GravaArquivo(Arquivo, "<Nfse><Numero>4</Numero></Nfse>");
    C->NotasFiscais().Clear();
    ASSERT_TRUE(C->NotasFiscais().CarregaArquivo(Arquivo.string()));
    const TNotaFiscal& N = C->NotasFiscais().PegaItem(0);
    EXPECT_EQ(N.NomeArqRps, Caso.DeRps ? Arquivo.string() : "");
    EXPECT_EQ(N.NomeArq, Caso.DeRps ? "" : Arquivo.string());
    EXPECT_EQ(N.NFSe.Numero, "4");
  }
}

TEST_F(ServicosProvedor, XmlNFSeComDeclaracao) {
  Cidade(1000001);
  TNotaFiscal& N = C->NotasFiscais().AdicionaNota();
  const std::string Utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Nfse/>";
  N.AtribuiXmlNFSe(Utf8);
  // An XML that already declares UTF-8 comes back as it was, without a second declaration.
  EXPECT_EQ(N.XmlNFSeComDeclaracao(), Utf8);
  const std::string Latin = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Nfse/>";
  N.AtribuiXmlNFSe(Latin);
  EXPECT_EQ(N.XmlNFSeComDeclaracao(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + Latin);
}

}  // namespace TesteServicosProvedor
}  // namespace
