/*
 * Tests how a provider is registered, chosen for a city, checked and configured, mainly with test
 * providers. The fixture fills a registry and hands out components that read the cities from a
 * test INI file and record waits and log lines. Setting the city code makes the component look up
 * provider and version in the registry and create the provider, whose settings combine defaults,
 * an optional profile and the INI addresses. The registry checks are separate from that selection
 * and return a list of problem texts, empty when nothing was found.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NFSeException.h"
#include "nfse/core/RegistroProvedores.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/TabelaProvedores.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/nfse/comum/ProvedorTeste.h"

using namespace NFSe;

namespace {
namespace TesteProvedor {

const std::string Fixtures = std::string(KV_PASTA_FIXTURES) + "/nfse/";

class Provedores : public ::testing::Test {
protected:
  // Betha is registered version by version, 1.00 and 2.02, which leaves 2.01 without a provider.
  // Tinus shares one factory between two versions, while ABase and PadraoNacional give no version
  // list and so answer for all versions. The selection tests depend on these exact gaps.
  void SetUp() override {
    std::string Modelo = (fs::temp_directory_path() / "nfseprovXXXXXX").string();
    // mkdtemp replaces the XXXXXX inside the buffer it is given, so Modelo must be modifiable and
    // holds the real path afterwards.
    ASSERT_NE(mkdtemp(Modelo.data()), nullptr);
    FPasta = Modelo;
    FRegistro.Registra(TnfseProvedor::proBetha, {TVersaoNFSe::ve100},
                       FabricaTeste<TProvedorTeste>(FRoteiro));
    FRegistro.Registra(TnfseProvedor::proBetha, {TVersaoNFSe::ve202},
                       FabricaTeste<TProvedorTeste202>(FRoteiro, &PerfilTeste));
    FRegistro.Registra(TnfseProvedor::proTinus, {TVersaoNFSe::ve100, TVersaoNFSe::ve101},
                       FabricaTeste<TProvedorTeste>(FRoteiro));
    FRegistro.Registra(TnfseProvedor::proABase, FabricaTeste<TProvedorTeste202>(FRoteiro));
    FRegistro.Registra(TnfseProvedor::proPadraoNacional, FabricaTeste<TProvedorTeste>(FRoteiro));
  }
  void TearDown() override { fs::remove_all(FPasta); }

  // A component of the test registry, on the test table, in production,
  // saving into the temporary folder and waiting into FEsperas.
  std::unique_ptr<TVEZuNFSeX> NovoComponente() {
    // The component receives the address of the fixture's registry, so FRegistro has to outlive
    // it; a component local to a test body meets that.
    auto C = std::make_unique<TVEZuNFSeX>(&FRegistro);
    TConfiguracoesNFSe& Conf = C->Configuracoes();
    Conf.ArquivoChave = (FPasta / "chave").string();
    Conf.Arquivos().AtribuiIniServicos(Fixtures + "provedores.ini");
    Conf.Arquivos().AtribuiPathSalvar((FPasta / "salvar").string());
    Conf.Arquivos().PathGer = (FPasta / "ger").string();
    Conf.Arquivos().AtribuiPathSchemas(KV_ESQUEMAS_NFSE);
    Conf.WebServices().Ambiente = taProducao;
    C->Espera = [this](std::chrono::milliseconds Tempo) { FEsperas.push_back(Tempo.count()); };
    C->OnGerarLog = [this](const std::string& Linha, bool&) { FLog.push_back(Linha); };
    return C;
  }

  std::unique_ptr<TVEZuNFSeX> ComponenteDaCidade(int Cidade) {
    auto C = NovoComponente();
    // Setting the city is what selects the provider, so it comes last: the INI path has to be
    // known by then, and OnGerarLog has to be installed or the line about a missing provider would
    // be lost.
    C->Configuracoes().Geral().AtribuiCodigoMunicipio(Cidade);
    return C;
  }

  TVEZuNFSeXProvider& Provedor(TVEZuNFSeX& C) {
    return dynamic_cast<TVEZuNFSeXProvider&>(C.ProvedorSelecionado());
  }

  fs::path FPasta;
  TRoteiroTeste FRoteiro;
  TRegistroProvedores FRegistro;
  std::vector<int64_t> FEsperas;
  std::vector<std::string> FLog;
};

// Registry and selection.

TEST_F(Provedores, SelecionaPelaLinhaDaVersaoOuDeTodasAsVersoes) {
  // City 1000001 resolves to Betha 1.00, 1000002 to Betha 2.02 and 1000003 to Betha 2.01, which
  // has no registration.
  const struct {
    int Cidade;
    const char* Classe;  // empty: none
  } Casos[] = {
      {1000001, "TProvedorTeste"}, {1000002, "TProvedorTeste202"}, {1000003, ""},
      {1000004, "TProvedorTeste"}, {1000005, "TProvedorTeste202"}, {1000006, ""},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Cidade);
    auto C = ComponenteDaCidade(Caso.Cidade);
    IVEZuNFSeXProvider* P = C->Provider();
    // Without a provider the component still exists: Provider returns null and the operations
    // throw. The try block is there for the message, as EXPECT_THROW looks at the type alone.
    if (*Caso.Classe == 0) {
      EXPECT_EQ(P, nullptr);
      EXPECT_THROW(C->Emite("1"), EVEZuNFSeException);
      try {
        C->MontaLinkNFSe("1", "", "", "");
        ADD_FAILURE();
      } catch (const EVEZuNFSeException& E) {
        EXPECT_STREQ(E.what(), "Nenhum provedor selecionado");
      }
      continue;
    }
    ASSERT_NE(P, nullptr);
    const bool E202 = dynamic_cast<TProvedorTeste202*>(P) != nullptr;
    EXPECT_EQ(E202, std::string(Caso.Classe) == "TProvedorTeste202");
  }
  auto C = ComponenteDaCidade(1000003);
  // The log line was written while the city was being set, before any call to Provider.
  ASSERT_FALSE(FLog.empty());
  EXPECT_EQ(FLog.back(), "Nenhum provedor disponível para Betha na versão 2.01");
}

TEST_F(Provedores, ProvedorNenhumNaoTemLinha) {
  EXPECT_EQ(FRegistro.Busca(TnfseProvedor::proNenhum, TVersaoNFSe::ve100), nullptr);
  EXPECT_EQ(FRegistro.Busca(TnfseProvedor::proWebISS, TVersaoNFSe::ve100), nullptr);
}

TEST_F(Provedores, TrocaDeCidadeLiberaOProvedorAnterior) {
  auto C = ComponenteDaCidade(1000001);
  // Destruidos is one count for the whole class, and earlier tests may have raised it, so the
  // difference is compared and not the total.
  const int Antes = TProvedorTeste::Destruidos;
  C->Configuracoes().Geral().AtribuiCodigoMunicipio(1000002);
  // The old provider is destroyed during the change of city, not when the next one is first asked
  // for, so a pointer from an earlier Provider call must not be used after the change.
  EXPECT_EQ(TProvedorTeste::Destruidos, Antes + 1);
  ASSERT_NE(C->Provider(), nullptr);
  EXPECT_NE(dynamic_cast<TProvedorTeste202*>(C->Provider()), nullptr);
}

TEST_F(Provedores, ConferenciaDoRegistro) {
  auto C = NovoComponente();
  EXPECT_EQ(ConfereRegistroProvedores(FRegistro, *C, KV_ESQUEMAS_NFSE),
            std::vector<std::string>());

  TRegistroProvedores DuasFormas = FRegistro;
  // Betha now has an entry for all versions next to those for 1.00 and 2.02, an ambiguity that the
  // check reports. The registration goes into a copy, so the fixture's registry stays as it was.
  DuasFormas.Registra(TnfseProvedor::proBetha, FabricaTeste<TProvedorTeste>(FRoteiro));
  EXPECT_EQ(ConfereRegistroProvedores(DuasFormas, *C, KV_ESQUEMAS_NFSE),
            std::vector<std::string>{"Betha: registrado para todas as versões e por versão"});

  // The factory keeps the profile's address and reads it at the time of the check, so the change
  // made to SemSchema further down takes effect without a new registration. The profile must
  // therefore outlive the registry's use, which declaring it first ensures.
  TPerfilProvedor SemSchema = PerfilTeste;
  SemSchema.Schemas.PorServico = {{&TConfigSchemas::ConsultarLote, "naoexiste.xsd"}};
  TRegistroProvedores ComFalta;
  ComFalta.Registra(TnfseProvedor::proAbaco, FabricaTeste<TProvedorTeste>(FRoteiro, &SemSchema));
  EXPECT_EQ(ConfereRegistroProvedores(ComFalta, *C, KV_ESQUEMAS_NFSE),
            std::vector<std::string>{"Abaco: schema inexistente: naoexiste.xsd"});
  // Without validation neither schema rule applies.
  SemSchema.Schemas.Validar = false;
  EXPECT_EQ(ConfereRegistroProvedores(ComFalta, *C, KV_ESQUEMAS_NFSE), std::vector<std::string>());

  // Web services described as rows: each service offered has its row.
  TPerfilProvedor PorLinhas = PerfilTeste;
  TVEZuNFSeXServicosDispobilizados Oferecidos;
  // Two services are offered but the profile gets one row: opRecepcionar covers
  // EnviarLoteAssincrono, and ConsultarLote is left over for the report. The opConsultarLote row
  // added below clears it.
  Oferecidos.EnviarLoteAssincrono = Oferecidos.ConsultarLote = true;
  PorLinhas.Geral.ServicosDisponibilizados = Oferecidos;
  TPerfilServicoWeb Recepcao;
  Recepcao.Operacao = TOperacaoNFSe::opRecepcionar;
  PorLinhas.ServicosWeb = {Recepcao};
  TRegistroProvedores SemLinha;
  SemLinha.Registra(TnfseProvedor::proAbaco, FabricaTeste<TProvedorTeste>(FRoteiro, &PorLinhas));
  EXPECT_EQ(ConfereRegistroProvedores(SemLinha, *C, KV_ESQUEMAS_NFSE),
            std::vector<std::string>{
                "Abaco: serviço oferecido sem linha de serviço web: ConsultarLote"});
  TPerfilServicoWeb Lote;
  Lote.Operacao = TOperacaoNFSe::opConsultarLote;
  PorLinhas.ServicosWeb.push_back(Lote);
  EXPECT_EQ(ConfereRegistroProvedores(SemLinha, *C, KV_ESQUEMAS_NFSE), std::vector<std::string>());
}

TEST_F(Provedores, ConferenciaDaTabelaDeOperacoes) {
  auto C = NovoComponente();
  TVEZuNFSeXServicosDispobilizados Oferecidos;
  Oferecidos.EnviarLoteAssincrono = Oferecidos.ConsultarLote = true;
  const TLinhaOperacao Recepcao{TOperacaoNFSe::opRecepcionar, "RecepcionarLoteRps"};
  const TLinhaOperacao Lote{TOperacaoNFSe::opConsultarLote, "ConsultarLoteRps"};
  const TLinhaOperacao Cancela{TOperacaoNFSe::opCancelarNFSe, "CancelarNfse"};
  // The same two services are offered in all rows. An operation whose service is not offered, such
  // as CancelarNfse, is a problem unless its schema is marked ***, which lets it stand. The
  // wrapper set in the loop uses the role Ops, so an empty list of URIs leaves that role without a
  // source. An adjustment step with nothing filled in is reported too.
  const struct {
    const char* Nome;
    std::vector<TLinhaOperacao> Linhas;
    std::vector<std::pair<std::string TConfigSchemas::*, std::string>> Schemas;
    std::vector<TPapelUri> Uris;
    TAjusteRetorno Ajuste;
    std::vector<std::string> Problemas;
  } Casos[] = {
      {"completo", {Recepcao, Lote}, {}, {{"Ops", TFonteUri::fuSecao}}, {}, {}},
      {"oferecido sem operação", {Recepcao}, {}, {{"Ops", TFonteUri::fuSecao}}, {},
       {"Abaco: serviço oferecido sem operação: ConsultarLote"}},
      {"operação não oferecida", {Recepcao, Lote, Cancela}, {}, {{"Ops", TFonteUri::fuSecao}},
       {},
       {"Abaco: operação de serviço não oferecido: CancelarNfse"}},
      {"operação não oferecida de schema ***", {Recepcao, Lote, Cancela},
       {{&TConfigSchemas::CancelarNFSe, "***"}}, {{"Ops", TFonteUri::fuSecao}}, {}, {}},
      {"papel sem fonte", {Recepcao, Lote}, {}, {}, {},
       {"Abaco: papel de URI sem fonte: Ops"}},
      {"passo vazio", {Recepcao, Lote}, {}, {{"Ops", TFonteUri::fuSecao}},
       {TPassoAjusteRetorno{}}, {"Abaco: passo de ajuste do retorno vazio"}},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    // A fresh copy for each row keeps one case from leaking into the next; it is declared before
    // Registro because the factory holds its address.
    TPerfilProvedor Perfil = PerfilTeste;
    Perfil.Geral.ServicosDisponibilizados = Oferecidos;
    Perfil.Schemas.PorServico = Caso.Schemas;
    Perfil.Uris = Caso.Uris;
    Perfil.AjusteRetorno = Caso.Ajuste;
    Perfil.Operacoes.Forma.Envoltorios = {{"{Op}", "", "Ops", TLocalNamespace::lnNoElemento}};
    Perfil.Operacoes.Linhas = Caso.Linhas;
    TRegistroProvedores Registro;
    Registro.Registra(TnfseProvedor::proAbaco, FabricaTeste<TProvedorTeste>(FRoteiro, &Perfil));
    EXPECT_EQ(ConfereRegistroProvedores(Registro, *C, KV_ESQUEMAS_NFSE), Caso.Problemas);
  }
}

TEST_F(Provedores, RegistroDoProgramaPassaNaConferencia) {
  // The municipalities' own schemas, which the installation supplies.
  const std::vector<std::string> DaInstalacao = {
      "ReqEnvioLoteRPS.xsd", "ReqConsultaLote.xsd",     "ReqConsultaNFSeRPS.xsd",
      "ReqConsultaNotas.xsd", "ReqCancelamentoNFSe.xsd", "ConsultaSeqRps.xsd",
      "PedidoEnvioLoteRPS_v01.xsd", "PedidoEnvioRPS_v01.xsd", "PedidoInformacoesLote_v01.xsd",
      "PedidoConsultaLote_v01.xsd", "PedidoConsultaNFe_v01.xsd",
      "PedidoConsultaNFePeriodo_v01.xsd", "PedidoCancelamentoNFe_v01.xsd",
      "NotaFiscal-Geracao.xsd", "NotaFiscal-Cancelamento.xsd"};
  TRegistroProvedores Programa;
  RegistraProvedoresNFSe(Programa);
  auto C = NovoComponente();
  // The program's registrations have to pass with no problem at all. A provider that validates
  // against a file found neither in the schema folder nor in the list above makes this test fail.
  EXPECT_EQ(ConfereRegistroProvedores(Programa, *C, KV_ESQUEMAS_NFSE, DaInstalacao),
            std::vector<std::string>());
  TPerfilProvedor Municipal = PerfilTeste;
  Municipal.Schemas.PorServico = {{&TConfigSchemas::ConsultarLote, "ReqConsultaLote.xsd"}};
  TRegistroProvedores ComMunicipal;
  ComMunicipal.Registra(TnfseProvedor::proAbaco,
                        FabricaTeste<TProvedorTeste>(FRoteiro, &Municipal));
  // The same missing file is a problem without the list and accepted with it: the list excuses
  // names, it does not supply the files.
  EXPECT_EQ(ConfereRegistroProvedores(ComMunicipal, *C, KV_ESQUEMAS_NFSE),
            std::vector<std::string>{"Abaco: schema inexistente: ReqConsultaLote.xsd"});
  EXPECT_EQ(ConfereRegistroProvedores(ComMunicipal, *C, KV_ESQUEMAS_NFSE, DaInstalacao),
            std::vector<std::string>());
}

// Set-up.

TEST_F(Provedores, PadroesEPerfil) {
  // This provider is registered without a profile, so what it shows are the built-in defaults,
  // among them one schema file name shared by the services and 50 as the largest number of RPS to
  // send.
  auto C = ComponenteDaCidade(1000001);
  TVEZuNFSeXProvider& P = Provedor(*C);
  const TConfigGeral& G = P.PegaConfigGeral();
  EXPECT_EQ(G.Identificador, "Id");
  EXPECT_EQ(G.QuebradeLinha, ";");
  EXPECT_TRUE(G.UseCertificateHTTP);
  EXPECT_EQ(G.NumMaxRpsGerar, 1);
  EXPECT_EQ(G.NumMaxRpsEnviar, 50);
  EXPECT_EQ(G.NumMinRpsEnviar, 1);
  EXPECT_TRUE(G.ConsultaLote);
  EXPECT_TRUE(G.ConsultaNFSe);
  EXPECT_EQ(G.Ambiente, 0);
  EXPECT_EQ(G.Layout, TLayout::loProprio);
  EXPECT_TRUE(G.Autenticacao.RequerCertificado);
  EXPECT_FALSE(G.Autenticacao.RequerLogin || G.Autenticacao.RequerChaveAcesso ||
               G.Autenticacao.RequerChaveAutorizacao || G.Autenticacao.RequerFraseSecreta);
  EXPECT_FALSE(G.ServicosDisponibilizados.EnviarLoteAssincrono ||
               G.ServicosDisponibilizados.CancelarNfse);
  EXPECT_EQ(P.PegaConfigSchemas().Recepcionar, "nfse.xsd");
  EXPECT_EQ(P.PegaConfigSchemas().ConsultarSeqRps, "nfse.xsd");
  EXPECT_TRUE(P.PegaConfigSchemas().Validar);
  EXPECT_EQ(C->Configuracoes().Geral().Layout(), TLayout::loProprio);

  // The profile fills four settings; each replaces its own default and leaves the neighbours
  // alone. Setting the CancelarNFSe schema, for example, keeps Recepcionar at nfse.xsd.
  TPerfilProvedor Perfil;
  Perfil.Geral.Identificador = "id";
  Perfil.Mensagens.PrefixoTS = "tc";
  Perfil.Schemas.PorServico = {{&TConfigSchemas::CancelarNFSe, "cancela.xsd"}};
  // This table replaces the codes for yes and no: 0 pairs with S and 1 with N, so snNao is written
  // N. Reading ignores case, as the lower-case s below gives snSim.
  Perfil.Conversoes = {{TTabelaConversao::tcSimNao, {{0, "S"}, {1, "N"}}}};
  TRegistroProvedores Registro;
  Registro.Registra(TnfseProvedor::proBetha, FabricaTeste<TProvedorTeste>(FRoteiro, &Perfil));
  // Built by hand because NovoComponente works on the fixture's registry; the INI path still has
  // to be set before the city.
  auto D = std::make_unique<TVEZuNFSeX>(&Registro);
  D->Configuracoes().ArquivoChave = (FPasta / "chave").string();
  D->Configuracoes().Arquivos().AtribuiIniServicos(Fixtures + "provedores.ini");
  D->Configuracoes().Geral().AtribuiCodigoMunicipio(1000001);
  TVEZuNFSeXProvider& Q = Provedor(*D);
  EXPECT_EQ(Q.PegaConfigGeral().Identificador, "id");
  EXPECT_EQ(Q.PegaConfigMsgDados().PrefixoTS, "tc");
  EXPECT_EQ(Q.PegaConfigSchemas().CancelarNFSe, "cancela.xsd");
  EXPECT_EQ(Q.PegaConfigSchemas().Recepcionar, "nfse.xsd");
  EXPECT_EQ(Q.PegaConfigMsgDados().Prefixo, "");
  EXPECT_EQ(Q.PegaConfigGeral().NumMaxRpsEnviar, 50);
  EXPECT_EQ(Q.CodificaSimNao(TnfseSimNao::snNao), "N");
  bool Ok = false;
  EXPECT_EQ(Q.DecodificaSimNao(Ok, "s"), TnfseSimNao::snSim);
  EXPECT_TRUE(Ok);
}

TEST_F(Provedores, EnderecosDaCidadeEDoProvedor) {
  auto Sete = ComponenteDaCidade(1000007);
  const TWebserviceInfo& W7 = Provedor(*Sete).PegaConfigWebServices().Producao;
  // Here the addresses come from the provider and the namespace from the city: the two are merged
  // field by field.
  EXPECT_EQ(W7.Recepcionar, "http://betha/rec");
  EXPECT_EQ(W7.ConsultarLote, "http://betha/lote");
  EXPECT_EQ(W7.NameSpace, "urn:cidade");
  EXPECT_EQ(W7.LinkURL, "http://betha/link");

  auto Um = ComponenteDaCidade(1000001);
  const TWebserviceInfo& W1 = Provedor(*Um).PegaConfigWebServices().Producao;
  EXPECT_EQ(W1.Recepcionar, "http://cidade1/rec");
  // This city has its own reception address, and the batch query then uses that one too instead of
  // the provider's batch address seen for city 1000007. The namespace still comes from the
  // provider.
  EXPECT_EQ(W1.ConsultarLote, "http://cidade1/rec");
  EXPECT_EQ(W1.NameSpace, "urn:betha");

  auto Oito = ComponenteDaCidade(1000008);
  const TWebserviceInfo& W8 = Provedor(*Oito).PegaConfigWebServices().Producao;
  EXPECT_EQ(W8.Recepcionar, "http://nacional/rec");
  EXPECT_EQ(W8.LinkURL, "http://nacional/link");
  EXPECT_EQ(W8.NameSpace, "urn:cidade8");
}

// Helpers and conversions.

TEST_F(Provedores, Auxiliares) {
  // Punctuation is stripped first, then the length decides: 14 characters make a Cnpj, letters
  // included. Another length is not refused, so 13 digits come out as Cpf, while abc yields no tag
  // at all.
  const struct {
    const char* Documento;
    const char* Prefixo;
    const char* Esperado;
  } Tags[] = {
      {"12.345.678/0001-95", "ns2:", "<ns2:Cnpj>12345678000195</ns2:Cnpj>"},
      {"12.ABC.345/01DE-35", "", "<Cnpj>12ABC34501DE35</Cnpj>"},
      {"123.456.789-09", "", "<Cpf>12345678909</Cpf>"},
      {"1234567890123", "", "<Cpf>1234567890123</Cpf>"},
      {"abc", "", ""},
  };
  for (const auto& T : Tags) {
    SCOPED_TRACE(T.Documento);
    EXPECT_EQ(TVEZuNFSeXProvider::MontaTagCnpjCpf(T.Documento, T.Prefixo), T.Esperado);
  }
  auto C = ComponenteDaCidade(1000001);
  auto& P = dynamic_cast<TProvedorTeste&>(Provedor(*C));
  EXPECT_EQ(P.MontaCabecalho(""),
            "<cabecalho versao=\"\" xmlns=\"\"><versaoDados></versaoDados></cabecalho>");
  EXPECT_EQ(P.MontaTagInscricaoMunicipal("a<b", ""),
            "<InscricaoMunicipal>a&lt;b</InscricaoMunicipal>");
  const std::string Rps = "<Rps xmlns=\"urn:x\" Id=\"a\"><InfRps/></Rps>";
  // The root loses its namespace and Id, and takes the type prefix once there is one.
  EXPECT_EQ(P.TrocaRaizRps(Rps), "<Rps><InfRps/></Rps>");
  // This changes the provider's live settings, so the later calls on P in this test see the prefix
  // as well.
  P.PegaConfigMsgDados().PrefixoTS = "tc";
  EXPECT_EQ(P.TrocaRaizRps(Rps), "<tc:Rps><InfRps/></Rps>");
  EXPECT_EQ(P.MontaAtributoIdLote("12"), " Id=\"Lote_12\"");
  // With an empty identifier the batch gets no Id attribute at all, not one with an empty name.
  P.PegaConfigGeral().Identificador.clear();
  EXPECT_EQ(P.MontaAtributoIdLote("12"), "");
  EXPECT_EQ(P.PegaUrlServico(TOperacaoNFSe::opGerarLote), "");
  EXPECT_EQ(P.PegaUrlServico(TOperacaoNFSe::opTodos), "");
  EXPECT_EQ(P.PegaUrlServico(TOperacaoNFSe::opRecepcionar), "http://cidade1/rec");

  auto Dois = ComponenteDaCidade(1000002);
  const std::string Caminho = Provedor(*Dois).MontaPathSchema();
  // The ending Betha/2.02/ is 11 characters long; the folder in front of it depends on the
  // installation, so just the end is compared.
  EXPECT_EQ(Caminho.substr(Caminho.size() - 11), "Betha/2.02/");
}

TEST_F(Provedores, Conversoes) {
  auto C = ComponenteDaCidade(1000001);
  IVEZuNFSeXProvider& P = C->ProvedorSelecionado();
  bool Ok = true;
  EXPECT_EQ(P.DecodificaSimNao(Ok, ""), TnfseSimNao::snNao);
  EXPECT_TRUE(Ok);
  // An unknown text still returns a value, snSim, so callers must look at Ok before using it.
  // Empty text, by contrast, is a valid snNao.
  EXPECT_EQ(P.DecodificaSimNao(Ok, "x"), TnfseSimNao::snSim);
  EXPECT_FALSE(Ok);
  EXPECT_EQ(P.DecodificaResponsavelRetencao(Ok, ""), TnfseResponsavelRetencao::rtNenhum);
  EXPECT_EQ(P.DecodificaSituacaoTributaria(Ok, ""), TnfseSituacaoTributaria::stNenhum);
  EXPECT_EQ(P.CodificaTipoRps(TTipoRps::trNenhum), "0");
  EXPECT_EQ(P.CodificaTipoDeducao(TTipoDeducao::tdMercadorias), "");
  EXPECT_EQ(P.CodificaCondicaoPagamento(TnfseCondicaoPagamento::cpCartaoCredito), "5");
  EXPECT_EQ(P.DecodificaTributacao(Ok, "t"), TTributacao::tbTributavel);
  // Ok does not stay false after the failure above, so one variable can serve several conversions
  // if it is read after each.
  EXPECT_TRUE(Ok);
  // The number in the text does not follow the enumerator: no114 is described as 104, while no104
  // has no description and gives an empty text. Deriving the text from the name would break both.
  const struct {
    TnfseNaturezaOperacao Valor;
    const char* Texto;
  } Naturezas[] = {
      {TnfseNaturezaOperacao::no51, "5.1 - Tributacao No Municipio com retenção de ISS"},
      {TnfseNaturezaOperacao::no114, "104 - ISS devido para origem prestado outro Município"},
      {TnfseNaturezaOperacao::no104, ""},
  };
  for (const auto& N : Naturezas) {
    SCOPED_TRACE(N.Texto);
    EXPECT_EQ(P.DescreveNaturezaOperacao(N.Valor), N.Texto);
  }
}

}  // namespace TesteProvedor
}  // namespace
