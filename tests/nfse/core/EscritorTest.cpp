#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NFSeEscritorLeitor.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/VEZuNFSeX.h"
#include "platform/base/DataHora.h"
#include "tests/nfse/comum/ProvedorTeste.h"

using namespace NFSe;
namespace fs = std::filesystem;

namespace {

// The element written as text, or "(nenhum)".
std::string Escrito(TElementoXml No) { return No ? No.XmlExterno() : "(nenhum)"; }

std::string Alertas(const TNFSeWClass& W) {
  std::string R;
  for (const std::string& A : W.ListaDeAlertas) R += A + "|";
  return R;
}

struct TCasoNo {
  const char* Nome;
  TipoCampoXml Tipo;
  int Min, Max, Ocorrencias;
  TValorCampoXml Valor;
  const char* Xml;
  const char* Alerta;  // the alerts joined by "|"
  char DecimalChar = '.';
  bool SuprimirDecimais = false;
};

TEST(EscritorXml, AdicionaNoFormataConfereEAlerta) {
  const TDateTime Momento = EncodeDate(2024, 5, 2) + EncodeTime(10, 11, 12, 0);
  const std::string Maior = " - Tamanho maior que o máximo permitido";
  const TCasoNo Casos[] = {
      {"ocorrencia negativa", tcxTexto, 1, 2, -1, std::string("abcdef"), "(nenhum)", ""},
      {"vazio opcional", tcxTexto, 1, 10, 0, std::string(""), "(nenhum)", ""},
      {"vazio obrigatorio", tcxTexto, 1, 10, 1, std::string(""), "<Numero/>",
       "TAG:%TAGNIVEL% ID:#1/Numero(Numero do RPS) - Nenhum valor informado.|"},
      {"decimal zero opcional", tcxDecimal2, 1, 15, 0, 0.0, "(nenhum)", ""},
      {"decimal zero obrigatorio", tcxDecimal2, 1, 15, 1, 0.0, "<Numero>0.00</Numero>", ""},
      {"decimal zero com virgula", tcxDecimal2, 1, 15, 1, 0.0, "<Numero>0,00</Numero>", "", ','},
      {"duas casas", tcxDecimal2, 1, 15, 1, 1234.5, "<Numero>1234.50</Numero>", ""},
      {"quatro casas", tcxDecimal4, 1, 15, 1, 1234.5, "<Numero>1234.5000</Numero>", ""},
      {"suprime so inteiros", tcxDecimal2, 1, 15, 1, 1234.5, "<Numero>1234.50</Numero>", "", '.',
       true},
      {"suprime decimais", tcxDecimal2, 1, 15, 1, 1234.0, "<Numero>1234</Numero>", "", '.', true},
      {"arredonda meio para cima", tcxDecimal2, 1, 15, 1, 0.125, "<Numero>0.13</Numero>", ""},
      {"arredonda pelo decimal", tcxDecimal2, 1, 15, 1, 1.005, "<Numero>1.01</Numero>", ""},
      {"16 cabem em 15 mais separador", tcxDecimal2, 1, 15, 1, 1234567890123.45,
       "<Numero>1234567890123.45</Numero>", ""},
      {"15 sem separador", tcxDecimal2, 1, 15, 1, 123456789012345.0,
       "<Numero>123456789012345</Numero>", "", '.', true},
      {"texto maior", tcxTexto, 1, 3, 1, std::string("abcdef"), "<Numero>abcdef</Numero>",
       "TAG:%TAGNIVEL% ID:#1/Numero(Numero do RPS) - Tamanho maior que o máximo permitido "
       "[abcdef].|"},
      {"um caractere curto", tcxTexto, 3, 10, 1, std::string("a"), "<Numero>a</Numero>", ""},
      {"dois caracteres curtos", tcxTexto, 3, 10, 1, std::string("ab"), "<Numero>ab</Numero>",
       "TAG:%TAGNIVEL% ID:#1/Numero(Numero do RPS) - Tamanho menor que o mínimo permitido "
       "[ab].|"},
      {"inteiro invalido", tcxInteiro, 1, 10, 1, std::string("abc"), "<Numero>0</Numero>", ""},
      {"inteiro preenchido", tcxInteiro, 3, 10, 1, 7, "<Numero>007</Numero>", ""},
      {"so numeros invalido", tcxSoNumeros, 1, 10, 1, std::string("12a"), "<Numero>12a</Numero>",
       "TAG:%TAGNIVEL% ID:#1/Numero(Numero do RPS) - Conteúdo inválido.|"},
      {"so numeros vazio", tcxSoNumeros, 0, 10, 0, std::string(""), "(nenhum)",
       "TAG:%TAGNIVEL% ID:#1/Numero(Numero do RPS) - Conteúdo inválido.|"},
      {"data e hora", tcxDataHora, 1, 19, 1, TDataHoraCampoXml{Momento},
       "<Numero>2024-05-02T10:11:12</Numero>", ""},
      {"data", tcxData, 1, 10, 1, TDataHoraCampoXml{Momento}, "<Numero>2024-05-02</Numero>", ""},
      {"data compacta", tcxDataCompacta, 1, 8, 1, TDataHoraCampoXml{Momento},
       "<Numero>20240502</Numero>", ""},
      {"data brasileira", tcxDataBR, 1, 10, 1, TDataHoraCampoXml{Momento},
       "<Numero>02/05/2024</Numero>", ""},
      {"hora", tcxHora, 1, 8, 1, TDataHoraCampoXml{Momento}, "<Numero>10:11:12</Numero>", ""},
      {"hora compacta", tcxHoraCompacta, 1, 6, 1, TDataHoraCampoXml{Momento},
       "<Numero>101112</Numero>", ""},
      {"data zero opcional", tcxDataHora, 1, 19, 0, TDataHoraCampoXml{0}, "(nenhum)", ""},
      {"logico", tcxLogico, 1, 5, 1, true, "<Numero>true</Numero>", ""},
      {"outra data vazia", tcxOutraData, 0, 10, 1, TDataHoraCampoXml{Momento}, "<Numero/>", ""},
      {"texto escapado uma vez", tcxTexto, 1, 20, 1, std::string("A & B <C>"),
       "<Numero>A &amp; B &lt;C&gt;</Numero>", ""},
  };
  for (const TCasoNo& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TNFSe N;
    TNFSeWClass W(N);
    W.PegaOpcoes().DecimalChar = C.DecimalChar;
    W.PegaOpcoes().SuprimirDecimais = C.SuprimirDecimais;
    const TElementoXml No =
        W.AdicionaNo(C.Tipo, "#1", "Numero", C.Min, C.Max, C.Ocorrencias, C.Valor, "Numero do RPS");
    EXPECT_EQ(Escrito(No), C.Xml);
    EXPECT_EQ(Alertas(W), C.Alerta);
  }
}

TEST(EscritorXml, AtributoEPrefixoPadrao) {
  TNFSe N;
  TNFSeWClass W(N);
  W.PrefixoPadrao = "ns1";
  TElementoXml Raiz = W.CriaNo("Rps", "http://x", "ns1");
  Raiz.Adiciona(W.AdicionaNo(tcxTexto, "#1", "Numero", 1, 10, 1, std::string("5"), "", true,
                             " Id = n5 "));
  W.Documento.DefineRaiz(Raiz);
  EXPECT_EQ(W.Documento.Texto(false),
            "<ns1:Rps xmlns:ns1=\"http://x\"><ns1:Numero Id=\"n5\">5</ns1:Numero></ns1:Rps>");
}

TEST(EscritorXml, GeraCnpjCpfPeloNumeroDeDigitos) {
  const struct {
    const char* Documento;
    bool Obrigatorio, PreencheZeros;
    const char* Xml;
    bool AlertaCnpjCpf;
  } Casos[] = {
      {"529.982.247-25", true, true, "<CPF>52998224725</CPF>", false},
      {"123456789012", true, true, "<CNPJ>00123456789012</CNPJ>", false},
      {"123456789012", true, false, "<CNPJ>123456789012</CNPJ>", true},
      {"", false, true, "(nenhum)", false},
      {"", true, true, "<CNPJ>00000000000000</CNPJ>", false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Documento);
    TNFSe N;
    TNFSeWClass W(N);
    EXPECT_EQ(Escrito(W.GeraCnpjCpf("#1", "#2", C.Documento, C.Obrigatorio, C.PreencheZeros)),
              C.Xml);
    EXPECT_EQ(Alertas(W).find("CNPJ-CPF") != std::string::npos, C.AlertaCnpjCpf) << Alertas(W);
    if (std::string(C.Documento).empty() && !C.Obrigatorio) {
      EXPECT_EQ(Alertas(W), "");
    }
  }
}

TEST(EscritorXml, GruposIdentificadoresEAliquota) {
  TNFSe N;
  TNFSeWClass W(N);
  EXPECT_EQ(Escrito(W.GeraCpfCnpj("11.222.333/0001-81")),
            "<CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj>");
  EXPECT_EQ(Escrito(W.GeraCnpj("11.222.333/0001-81")), "<Cnpj>11222333000181</Cnpj>");
  EXPECT_EQ(Alertas(W), "");
  N.IdentificacaoRps.Numero = "000123";
  N.IdentificacaoRps.Serie = "A1";
  W.DefineIdRps();
  EXPECT_EQ(N.InfID.ID, "Rps_000123A1");
  EXPECT_EQ(W.NomeArquivoPadrao(), "0001231.xml");
  W.DefineIdDeclaracao();
  EXPECT_EQ(N.InfID.ID, "Dec_000123A1");
  EXPECT_DOUBLE_EQ(W.NormalizaAliquota(false, 0.05), 5);
  EXPECT_DOUBLE_EQ(W.NormalizaAliquota(false, 5), 5);
  EXPECT_DOUBLE_EQ(W.NormalizaAliquota(true, 0.05), 0.05);
  EXPECT_DOUBLE_EQ(W.NormalizaAliquota(true, 0), 0);
}

TEST(EscritorXml, FormataItemListaServicoNosCincoModos) {
  const struct {
    const char* Item;
    const char* Modos[5];
  } Casos[] = {
      {"1401", {"14.01", "1401", "14.01", "1401", "1401"}},
      {"107", {"01.07", "0107", "1.07", "107", "107"}},
      {"7.02", {"07.02", "0702", "7.02", "702", "7.02"}},
      {"14.01", {"14.01", "1401", "14.01", "1401", "14.01"}},
      {"010101", {"010101", "010101", "1010", "1010", "010101"}},
  };
  TNFSe N;
  TNFSeWClass W(N);
  for (const auto& C : Casos)
    for (int Modo = 0; Modo < 5; ++Modo) {
      SCOPED_TRACE(std::string(C.Item) + " modo " + std::to_string(Modo));
      EXPECT_EQ(W.FormataItemListaServico(C.Item, Modo), C.Modos[Modo]);
    }
}

TEST(EscritorXml, LayoutSemGeraXmlLevantaErroComONomeDaClasse) {
  class TLayoutIncompleto : public TNFSeWClass {
  public:
    using TNFSeWClass::TNFSeWClass;
    std::string NomeClasse() const override { return "TNFSeW_Incompleto"; }
  };
  TNFSe N;
  TLayoutIncompleto W(N);
  try {
    W.GeraXml();
    FAIL();
  } catch (const EVEZuNFSeException& E) {
    EXPECT_STREQ(E.what(), "TNFSeW_Incompleto.GerarXml, não implementado");
  }
}

// Parameters come from the provider of a component on the test table.
class EscritorDoProvedor : public ::testing::Test {
protected:
  void SetUp() override {
    std::string Modelo = (fs::temp_directory_path() / "nfseescXXXXXX").string();
    ASSERT_NE(mkdtemp(Modelo.data()), nullptr);
    FPasta = Modelo;
    FRegistro.Registra(TnfseProvedor::proBetha, FabricaTeste<TProvedorTeste>(FRoteiro));
    FComponente = std::make_unique<TVEZuNFSeX>(&FRegistro);
    TConfiguracoesNFSe& Conf = FComponente->Configuracoes();
    Conf.ArquivoChave = (FPasta / "chave").string();
    Conf.Arquivos().AtribuiIniServicos(std::string(KV_PASTA_FIXTURES) + "/nfse/provedores.ini");
    Conf.Arquivos().AtribuiPathSalvar((FPasta / "salvar").string());
    Conf.Geral().AtribuiCodigoMunicipio(1000001);
  }
  void TearDown() override {
    FComponente.reset();
    fs::remove_all(FPasta);
  }
  IVEZuNFSeXProvider& Provedor() { return FComponente->ProvedorSelecionado(); }

  fs::path FPasta;
  TRoteiroTeste FRoteiro;
  TRegistroProvedores FRegistro;
  std::unique_ptr<TVEZuNFSeX> FComponente;
};

TEST_F(EscritorDoProvedor, ParametrosDefinemOsFormatos) {
  const struct {
    const char* Params;
    int Modo;
    TipoCampoXml Aliquota;
  } Casos[] = {
      {"", 0, tcxDecimal4},
      {"NaoFormatarItemServico:", 1, tcxDecimal4},
      {"FormatarItemServicoNaoSeAplica:|NaoFormatarItemServico:", 4, tcxDecimal4},
      {"NaoFormatarItemServicoSemZeroEsquerda:|FormatarItemServicoSemZeroEsquerda:", 2,
       tcxDecimal4},
      {"Aliquota2Casas:", 0, tcxDecimal2},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Params);
    Provedor().PegaConfigGeral().Params = TVEZuNFSeXConfigParams();
    Provedor().PegaConfigGeral().Params.AtribuiParams(C.Params);
    TNFSe N;
    TNFSeWClass W(N, &Provedor());
    W.ConfiguraParametros();
    EXPECT_EQ(W.FormatoItemListaServico, C.Modo);
    EXPECT_EQ(W.FormatoAliq, C.Aliquota);
    EXPECT_EQ(W.FormatoEmissao, tcxDataHora);
    EXPECT_TRUE(W.NamespaceNoRps);
  }
}

}  // namespace
