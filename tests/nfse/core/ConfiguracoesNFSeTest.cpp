#include "nfse/core/ConfiguracoesNFSe.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "fiscal/core/DFe.h"
#include "fiscal/core/DFeException.h"
#include "nfse/core/RecursosNFSe.h"
#include "platform/os/IniFile.h"

using namespace NFSe;

namespace fs = std::filesystem;

namespace {
namespace TesteConfiguracoesNFSe {

const std::string Fixtures = std::string(KV_PASTA_FIXTURES) + "/nfse/";

class TComponenteNFSe : public TVEZuDFe {
public:
  TConfiguracoesNFSe& Conf() { return static_cast<TConfiguracoesNFSe&>(Configuracoes()); }

protected:
  std::unique_ptr<TConfiguracoes> CriaConfiguracoes() override {
    return std::make_unique<TConfiguracoesNFSe>(this);
  }
};

class ConfiguracoesNFSe : public ::testing::Test {
protected:
  void SetUp() override {
    std::string Modelo = (fs::temp_directory_path() / "nfsecoreXXXXXX").string();
    ASSERT_NE(mkdtemp(Modelo.data()), nullptr);
    FPasta = Modelo;
  }
  void TearDown() override { fs::remove_all(FPasta); }

  // A component reading the table of the fixture file (none: the built-in
  // one), whose provider is counted and answers Layout loProprio.
  void Prepara(TComponenteNFSe& Componente, const std::string& Arquivo) {
    TConfiguracoesNFSe& C = Componente.Conf();
    C.ArquivoChave = (FPasta / "chave").string();
    C.Arquivos().AtribuiIniServicos(Arquivo.empty() ? (FPasta / "nenhum.ini").string()
                                                    : Fixtures + Arquivo);
    FDoProvedor.Layout = TLayout::loProprio;
    C.Componente.CriaProvedor = [this] {
      ++FProvedoresCriados;
      return &FDoProvedor;
    };
  }

  fs::path FPasta;
  TConfigGeral FDoProvedor;
  int FProvedoresCriados = 0;
};

TEST_F(ConfiguracoesNFSe, ArquivoExternoOuTabelaEmbutida) {
  const struct {
    const char* Arquivo;
    const char* Nome;
  } Casos[] = {
      {"", "São Paulo"},
      {"vazio.ini", "São Paulo"},
      {"municipios.ini", "São Paulo do Arquivo"},
      {"municipios-1252.ini", "São Paulo do Arquivo"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Arquivo);
    TComponenteNFSe Componente;
    Prepara(Componente, C.Arquivo);
    TGeralConfNFSe& G = Componente.Conf().Geral();
    G.LayoutNFSe = TLayoutNFSe::lnfsPadraoNacionalv1;
    G.AtribuiCodigoMunicipio(3550308);
    EXPECT_EQ(G.xMunicipio(), C.Nome);
    EXPECT_EQ(G.xUF(), "SP");
    EXPECT_EQ(G.PIniParams().LeTexto("3550308", "Nome"), C.Nome);
  }
}

TEST_F(ConfiguracoesNFSe, CarregaMunicipio) {
  using enum TnfseProvedor;
  using enum TVersaoNFSe;
  // The refusals name the key and the table file where an installation sets it.
  const std::string SemProvedor =
      "CodIBGE/Município: [3304557/Rio de Janeiro] não está associado a nenhum Provedor. "
      "Informe a chave Provedor na seção [3304557] do arquivo " +
      (FPasta / "nenhum.ini").string() + ".";
  const std::string SemVersao =
      "CodIBGE/Município: [3550308/São Paulo do Arquivo] não informa a versão do provedor "
      "ISSSaoPaulo. Informe a chave Versao na seção [3550308] do arquivo " + Fixtures +
      "municipios.ini.";
  const struct {
    const char* Caso;
    const char* Arquivo;
    TLayoutNFSe Layout;
    int32_t Codigo;
    std::string Erro, xMunicipio, xProvedor;
    TnfseProvedor Provedor;
    TVersaoNFSe Versao;
    int Criados;
  } Casos[] = {
      {"desconhecido", "", TLayoutNFSe::lnfsProvedor, 9999999,
       "Código do Município [9999999] não Encontrado.", "", "", proNenhum, ve100, 0},
      {"sem provedor", "", TLayoutNFSe::lnfsProvedor, 3304557, SemProvedor, "Rio de Janeiro", "",
       proNenhum, ve100, 0},
      {"padrao nacional", "", TLayoutNFSe::lnfsPadraoNacionalv1, 3550308, "", "São Paulo",
       "PadraoNacional", proPadraoNacional, ve100, 1},
      {"sem versao", "municipios.ini", TLayoutNFSe::lnfsProvedor, 3550308, SemVersao,
       "São Paulo do Arquivo", "ISSSaoPaulo", proISSSaoPaulo, ve100, 0},
      {"provedor e versao", "municipios.ini", TLayoutNFSe::lnfsProvedor, 3106200, "",
       "Belo Horizonte", "Betha", proBetha, ve202, 1},
      {"nacional vence a tabela", "municipios.ini", TLayoutNFSe::lnfsPadraoNacionalv1, 3106200,
       "", "Belo Horizonte", "PadraoNacional", proPadraoNacional, ve100, 1},
      {"so versao", "municipios.ini", TLayoutNFSe::lnfsProvedor, 1234567,
       "Código do Município [1234567] não Encontrado.", "", "", proNenhum, ve201, 0},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TComponenteNFSe Componente;
    Prepara(Componente, C.Arquivo);
    FProvedoresCriados = 0;
    TGeralConfNFSe& G = Componente.Conf().Geral();
    G.LayoutNFSe = C.Layout;
    std::string Erro;
    try {
      G.AtribuiCodigoMunicipio(C.Codigo);
    } catch (const EVEZuDFeException& E) {
      Erro = E.what();
    }
    EXPECT_EQ(Erro, C.Erro);
    EXPECT_EQ(G.CodigoMunicipio(), C.Codigo);
    EXPECT_EQ(G.xMunicipio(), C.xMunicipio);
    EXPECT_EQ(G.xProvedor(), C.xProvedor);
    EXPECT_EQ(G.Provedor, C.Provedor);
    EXPECT_EQ(G.Versao, C.Versao);
    EXPECT_EQ(FProvedoresCriados, C.Criados);
    EXPECT_EQ(G.Layout(), C.Criados ? TLayout::loProprio : TLayout::loABRASF);
  }
}

TEST_F(ConfiguracoesNFSe, CodigoZeroNaoCarregaNada) {
  TComponenteNFSe Componente;
  Prepara(Componente, "municipios.ini");
  TGeralConfNFSe& G = Componente.Conf().Geral();
  G.AtribuiCodigoMunicipio(3106200);
  G.AtribuiCodigoMunicipio(0);
  EXPECT_EQ(G.CodigoMunicipio(), 0);
  EXPECT_EQ(G.Provedor, TnfseProvedor::proBetha);
  EXPECT_EQ(G.xMunicipio(), "Belo Horizonte");
  EXPECT_EQ(FProvedoresCriados, 1);
}

TEST_F(ConfiguracoesNFSe, SemComponenteNaoCarregaMunicipio) {
  TConfiguracoesNFSe Conf(nullptr);
  Conf.Geral().AtribuiCodigoMunicipio(9999999);
  EXPECT_EQ(Conf.Geral().CodigoMunicipio(), 9999999);
  EXPECT_EQ(Conf.Geral().Provedor, TnfseProvedor::proNenhum);
}

TEST_F(ConfiguracoesNFSe, PastasDaNFSe) {
  const fs::path Ger = FPasta / "ger";
  const fs::path Notas = FPasta / "notas";
  const struct {
    const char* Caso;
    bool Literal;
    bool ComPathNFSe;
    fs::path Esperada;
  } Casos[] = {
      {"geral", false, false, Ger / "Notas"},
      {"geral com literal", true, false, Ger / "NFSe" / "Notas"},
      {"propria com literal", true, true, Notas / "Notas"},
      {"propria", false, true, Notas},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TComponenteNFSe Componente;
    TArquivosConfNFSe& A = Componente.Conf().Arquivos();
    A.PathGer = Ger.string();
    A.PathNFSe = C.ComPathNFSe ? Notas.string() : "";
    A.AdicionarLiteral = C.Literal;
    const std::string Pasta = A.PastaNotas(0, "", "");
    EXPECT_EQ(fs::path(Pasta).lexically_normal(), C.Esperada.lexically_normal());
    EXPECT_TRUE(fs::is_directory(Pasta));
  }
  TComponenteNFSe Componente;
  TArquivosConfNFSe& A = Componente.Conf().Arquivos();
  A.PathGer = Ger.string();
  EXPECT_EQ(A.PastaRps(0, "", ""), (Ger / "Recibos").string());
  EXPECT_EQ(A.PastaCancelamentos(0, "", ""), (Ger / "Can").string());
  EXPECT_EQ(A.PastaEventos(0, "", ""), (Ger / "Eventos").string());
  EXPECT_TRUE(fs::is_directory(Ger / "Eventos"));
}

TEST_F(ConfiguracoesNFSe, DescricaoDoServico) {
  const std::string Externa = Fixtures + "TabServicos.ini";
  const struct {
    const char* Codigo;
    bool Externo;
    std::string Arquivo;
    const char* Descricao;
  } Casos[] = {
      {"01.01", false, "", "Análise e desenvolvimento de sistemas."},
      {"0101", false, Externa, "Análise e desenvolvimento de sistemas."},
      {"99.99", false, "", ""},
      {"", false, "", ""},
      {"01.01", true, Externa, "Desenvolvimento sob medida"},
      {"14.01", true, Externa, "Lubrificação e revisão"},
      {"01.02", true, Externa, ""},
      {"01.02", true, (FPasta / "nenhum.ini").string(), "Programação."},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Codigo) + (C.Externo ? " externo" : ""));
    EXPECT_EQ(BuscaDescricaoServico(C.Codigo, C.Externo, C.Arquivo), C.Descricao);
  }
}

TEST_F(ConfiguracoesNFSe, TabelaEmbutidaTemCadaMunicipio) {
  const std::string Texto(RecursoNFSe("vezunfsexservicos"));
  std::istringstream Linhas(Texto);
  std::vector<std::string> Todas;
  size_t Secoes = 0;
  for (std::string Linha; std::getline(Linhas, Linha);) {
    if (Linha.size() > 1 && Linha[0] == '[' && std::isdigit(static_cast<unsigned char>(Linha[1])))
      ++Secoes;
    Todas.push_back(Linha);
  }
  // One section per row of the municipality list the table is generated
  // from, then the providers' sections.
  EXPECT_EQ(Secoes, 5571u);
  TTabelaServicos Tabela;
  Tabela.Carrega(Todas);
  EXPECT_EQ(Tabela.LeTexto("3550308", "Nome"), "São Paulo");
  EXPECT_EQ(Tabela.LeTexto("3550308", "UF"), "SP");
  EXPECT_TRUE(Tabela.ExisteSecao("5300108"));
  EXPECT_EQ(Tabela.LeTexto("3505708", "Provedor"), "ISSBarueri");
  EXPECT_EQ(Tabela.LeTexto("PadraoNacional", "ProRecepcionar"),
            "https://sefin.nfse.gov.br/SefinNacional");
  EXPECT_EQ(RecursoNFSe("Outra"), "");
}

TEST_F(ConfiguracoesNFSe, ArquivoDeConfiguracao) {
  const std::string Arquivo = (FPasta / "conf.ini").string();
  {
    TComponenteNFSe Origem;
    Prepara(Origem, "municipios.ini");
    TConfiguracoesNFSe& C = Origem.Conf();
    TGeralConfNFSe& G = C.Geral();
    G.AtribuiCodigoMunicipio(3106200);
    G.CNPJPrefeitura = "18715383000140";
    G.ConsultaLoteAposEnvio = false;
    G.ConsultaAposCancelar = false;
    G.MontarPathSchema = false;
    G.Assinaturas = TAssinaturas::taNaoAssinar;
    G.Emitente = {"12345678000195", "998877", "Oficina Azul", "usuario", "senha-clara",
                  "frase-clara", "chave-clara", "autoriz-clara",
                  {"Azul", "123", "Rua A", "10", "30100000", "Centro", "Sala 2", "Belo Horizonte",
                   "MG", "3106200", "3133334444", "azul@oficina.test"}};
    TArquivosConfNFSe& A = C.Arquivos();
    A.EmissaoPathNFSe = true;
    A.PathGer = "/ger";
    A.PathRPS = "/rps";
    A.PathNFSe = "/nfse";
    A.PathCan = "/can";
    A.NomeLongoNFSe = true;
    A.AtribuiTabServicosExt(true);
    TIniFile Ini(Arquivo);
    C.GravaNoIni(Ini);
  }
  const char* const Chaves[] = {
      "CodigoMunicipio", "CNPJPrefeitura", "ConsultaLoteAposEnvio", "ConsultaAposCancelar",
      "MontarPathSchema", "LayoutNFSe", "Assinaturas", "Emitente.CNPJ", "Emitente.InscMun",
      "Emitente.RazSocial", "Emitente.WSUser", "Emitente.WSSenha", "Emitente.WSFraseSecr",
      "Emitente.WSChaveAcesso", "Emitente.WSChaveAutoriz", "Emitente.Dados.NomeFantasia",
      "Emitente.Dados.InscricaoEstadual", "Emitente.Dados.Endereco", "Emitente.Dados.Numero",
      "Emitente.Dados.CEP", "Emitente.Dados.Bairro", "Emitente.Dados.Complemento",
      "Emitente.Dados.Municipio", "Emitente.Dados.UF", "Emitente.Dados.CodigoMunicipio",
      "Emitente.Dados.Telefone", "Emitente.Dados.Email", "EmissaoPathNFSe", "PathGer",
      "PathRps", "PathNFSe", "PathCan", "NomeLongoNFSe", "TabServicosExt"};
  TIniFile Ini(Arquivo);
  std::vector<std::string> NaOrdem;
  for (const std::string& Chave : Ini.ReadSection("NFSe"))
    for (const char* C : Chaves)
      if (Chave == C) NaOrdem.push_back(Chave);
  EXPECT_EQ(NaOrdem, std::vector<std::string>(std::begin(Chaves), std::end(Chaves)));

  std::ifstream Entrada(Arquivo);
  const std::string Conteudo((std::istreambuf_iterator<char>(Entrada)), {});
  for (const char* Clara : {"senha-clara", "frase-clara", "chave-clara", "autoriz-clara"}) {
    SCOPED_TRACE(Clara);
    EXPECT_EQ(Conteudo.find(Clara), std::string::npos);
  }

  TComponenteNFSe Destino;
  Prepara(Destino, "municipios.ini");
  Destino.Conf().LeDoIni(Ini);
  const TGeralConfNFSe& G = Destino.Conf().Geral();
  const TArquivosConfNFSe& A = Destino.Conf().Arquivos();
  EXPECT_EQ(G.CodigoMunicipio(), 3106200);
  EXPECT_EQ(G.Provedor, TnfseProvedor::proBetha);
  EXPECT_EQ(G.CNPJPrefeitura, "18715383000140");
  EXPECT_FALSE(G.ConsultaLoteAposEnvio);
  EXPECT_FALSE(G.ConsultaAposCancelar);
  EXPECT_FALSE(G.MontarPathSchema);
  EXPECT_EQ(G.LayoutNFSe, TLayoutNFSe::lnfsProvedor);
  EXPECT_EQ(G.Assinaturas, TAssinaturas::taNaoAssinar);
  const struct {
    const char* Campo;
    std::string Lido, Esperado;
  } Textos[] = {
      {"CNPJ", G.Emitente.CNPJ, "12345678000195"},
      {"InscMun", G.Emitente.InscMun, "998877"},
      {"RazSocial", G.Emitente.RazSocial, "Oficina Azul"},
      {"WSUser", G.Emitente.WSUser, "usuario"},
      {"WSSenha", G.Emitente.WSSenha, "senha-clara"},
      {"WSFraseSecr", G.Emitente.WSFraseSecr, "frase-clara"},
      {"WSChaveAcesso", G.Emitente.WSChaveAcesso, "chave-clara"},
      {"WSChaveAutoriz", G.Emitente.WSChaveAutoriz, "autoriz-clara"},
      {"NomeFantasia", G.Emitente.DadosEmitente.NomeFantasia, "Azul"},
      {"InscricaoEstadual", G.Emitente.DadosEmitente.InscricaoEstadual, "123"},
      {"Endereco", G.Emitente.DadosEmitente.Endereco, "Rua A"},
      {"Numero", G.Emitente.DadosEmitente.Numero, "10"},
      {"CEP", G.Emitente.DadosEmitente.CEP, "30100000"},
      {"Bairro", G.Emitente.DadosEmitente.Bairro, "Centro"},
      {"Complemento", G.Emitente.DadosEmitente.Complemento, "Sala 2"},
      {"Municipio", G.Emitente.DadosEmitente.Municipio, "Belo Horizonte"},
      {"UF", G.Emitente.DadosEmitente.UF, "MG"},
      {"CodigoMunicipio", G.Emitente.DadosEmitente.CodigoMunicipio, "3106200"},
      {"Telefone", G.Emitente.DadosEmitente.Telefone, "3133334444"},
      {"Email", G.Emitente.DadosEmitente.Email, "azul@oficina.test"},
      {"PathGer", A.PathGer, "/ger"},
      {"PathRps", A.PathRPS, "/rps"},
      {"PathNFSe", A.PathNFSe, "/nfse"},
      {"PathCan", A.PathCan, "/can"},
  };
  for (const auto& T : Textos) {
    SCOPED_TRACE(T.Campo);
    EXPECT_EQ(T.Lido, T.Esperado);
  }
  EXPECT_TRUE(A.EmissaoPathNFSe);
  EXPECT_TRUE(A.NomeLongoNFSe);
  EXPECT_TRUE(A.TabServicosExt());
}

TEST_F(ConfiguracoesNFSe, SegredoSimplesEscritoAMaoELidoComoEsta) {
  TIniFile Ini((FPasta / "conf.ini").string());
  Ini.WriteString("NFSe", "Emitente.WSSenha", "simples");
  Ini.WriteString("NFSe", "Emitente.WSChaveAcesso", "");
  TComponenteNFSe Componente;
  Prepara(Componente, "");
  Componente.Conf().Geral().Emitente.WSChaveAcesso = "antiga";
  Componente.Conf().LeDoIni(Ini);
  EXPECT_EQ(Componente.Conf().Geral().Emitente.WSSenha, "simples");
  EXPECT_EQ(Componente.Conf().Geral().Emitente.WSChaveAcesso, "");
}

TEST_F(ConfiguracoesNFSe, ArquivoDoPadraoNacionalCarregaACidadeNele) {
  TIniFile Ini((FPasta / "conf.ini").string());
  Ini.WriteInteger("NFSe", "CodigoMunicipio", 3550308);
  Ini.WriteInteger("NFSe", "LayoutNFSe", 1);
  TComponenteNFSe Componente;
  Prepara(Componente, "");
  Componente.Conf().LeDoIni(Ini);
  const TGeralConfNFSe& G = Componente.Conf().Geral();
  EXPECT_EQ(G.LayoutNFSe, TLayoutNFSe::lnfsPadraoNacionalv1);
  EXPECT_EQ(G.Provedor, TnfseProvedor::proPadraoNacional);
  EXPECT_EQ(G.xMunicipio(), "São Paulo");
  EXPECT_EQ(FProvedoresCriados, 1);
}

TEST_F(ConfiguracoesNFSe, TabServicosExtChegaAoProvedor) {
  TComponenteNFSe Componente;
  std::vector<bool> Passados;
  Componente.Conf().Componente.PassaTabServicosExt = [&](bool Valor) {
    Passados.push_back(Valor);
  };
  Componente.Conf().Arquivos().AtribuiTabServicosExt(true);
  Componente.Conf().Arquivos().AtribuiTabServicosExt(false);
  EXPECT_EQ(Passados, (std::vector<bool>{true, false}));
  EXPECT_FALSE(Componente.Conf().Arquivos().TabServicosExt());
}

}  // namespace TesteConfiguracoesNFSe
}  // namespace
