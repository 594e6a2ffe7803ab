// The service invoice list's filter dialog, driven by keys and clicks: its
// two values kept per company in the client settings file, a series of the
// service models chosen in its combo, filtering on and off.
#include "forms/servicos/FiltroNFServico.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "forms/comum/Lookups.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverFiltroServico = TDriverSemJanela;

class FiltroNFServico : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
        "insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (901, '999')",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, ATIVO)"
        " values (30, 1, 'NOTA', 1, 1, 'S')",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, ATIVO)"
        " values (31, 5, 'RPS', 1, 901, 'S')",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, ATIVO)"
        " values (32, 6, 'RPS ANTIGA', 1, 901, 'N')",
    });
  }
  void TearDown() override { KvAmbiente().SelecionaEmpresa(1); }

  // Opens the dialog and runs Acao on it; the open routine's answer.
  bool NoFiltro(bool& Ativo, const std::function<void(TFiltroNFServico&)>& Acao) {
    Janelas.QuandoAbrir([&](TCustomForm& F) { Acao(dynamic_cast<TFiltroNFServico&>(F)); });
    return AbreFiltroNFServico(nullptr, Ativo);
  }
  static void Clica(TComponent& Raiz, const std::string& Nome) {
    auto* C = DriverFiltroServico::Procura<TControl>(Raiz, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    DriverFiltroServico::Clica(*C);
  }
  static void DigitaEm(TWinControl& Controle, const std::string& Texto) {
    DriverFiltroServico::Clica(Controle);
    if (auto* E = dynamic_cast<TCustomEdit*>(&Controle)) E->SelectAll();
    DriverFiltroServico::Digita(Texto);
    DriverFiltroServico::Pressiona(Teclas::VK_TAB);
  }

  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(FiltroNFServico, ValoresPorEmpresaSobrevivemAoFechar) {
  for (const int Empresa : {1, 2}) {
    KvAmbiente().SelecionaEmpresa(Empresa);
    GravaFiltroEmpresa(NomeFiltroNFServico, "iUltimosDias", 0);
    GravaFiltroEmpresa(NomeFiltroNFServico, "iPkSerieNF", 0);
  }
  KvAmbiente().SelecionaEmpresa(1);
  bool Ativo = false;
  EXPECT_TRUE(NoFiltro(Ativo, [&](TFiltroNFServico& F) {
    EXPECT_EQ(F.Caption(), "Filtro da Tela de Nota Fiscal de Serviço");
    EXPECT_TRUE(F.BtnAtiva->Enabled());
    EXPECT_FALSE(F.BtnDesativa->Enabled());
    DigitaEm(*F.EdUltimosDias, "30");
    DigitaEm(*F.DbLCBSerieNF->Edit(), "5");
    Clica(F, "BtnSalvar");
  }));
  EXPECT_TRUE(Ativo);

  // Closed and opened again for the same company: both values as saved.
  Ativo = false;
  EXPECT_FALSE(NoFiltro(Ativo, [&](TFiltroNFServico& F) {
    EXPECT_EQ(F.EdUltimosDias->LeAsInteger(), 30);
    EXPECT_EQ(ChaveEscolhida(*F.DbLCBSerieNF), 31);
    DriverFiltroServico::Pressiona(Teclas::VK_ESCAPE);
  }));
  EXPECT_FALSE(Ativo);
  EXPECT_EQ(LeFiltroEmpresa(NomeFiltroNFServico, "iUltimosDias"), 30);
  EXPECT_EQ(LeFiltroEmpresa(NomeFiltroNFServico, "iPkSerieNF"), 31);

  // Another company has its own, empty filter, and keeps what it saves.
  KvAmbiente().SelecionaEmpresa(2);
  EXPECT_TRUE(NoFiltro(Ativo, [&](TFiltroNFServico& F) {
    EXPECT_EQ(F.EdUltimosDias->LeAsInteger(), 0);
    EXPECT_EQ(ChaveEscolhida(*F.DbLCBSerieNF), 0);
    DigitaEm(*F.EdUltimosDias, "7");
    Clica(F, "BtnAtiva");
  }));
  EXPECT_EQ(LeFiltroEmpresa(NomeFiltroNFServico, "iUltimosDias"), 7);
  EXPECT_EQ(LeFiltroEmpresa(NomeFiltroNFServico, "iPkSerieNF"), 0);
  KvAmbiente().SelecionaEmpresa(1);
  EXPECT_EQ(LeFiltroEmpresa(NomeFiltroNFServico, "iUltimosDias"), 30);
  EXPECT_EQ(LeFiltroEmpresa(NomeFiltroNFServico, "iPkSerieNF"), 31);
  EXPECT_TRUE(Roteiro.Textos().empty()) << ::testing::PrintToString(Roteiro.Textos());
}

// "Desativa " keeps both values, so "Ativa " brings the same filter back;
// "&Limpar" stores 0 and 0 and leaves the filter on.
TEST_F(FiltroNFServico, DesativaGuardaLimpaZeraLigado) {
  GravaFiltroEmpresa(NomeFiltroNFServico, "iUltimosDias", 15);
  GravaFiltroEmpresa(NomeFiltroNFServico, "iPkSerieNF", 32);
  bool Ativo = true;
  EXPECT_TRUE(NoFiltro(Ativo, [&](TFiltroNFServico& F) {
    EXPECT_FALSE(F.BtnAtiva->Enabled());
    Clica(F, "BtnDesativa");
  }));
  EXPECT_FALSE(Ativo);
  EXPECT_EQ(LeFiltroEmpresa(NomeFiltroNFServico, "iUltimosDias"), 15);
  EXPECT_EQ(LeFiltroEmpresa(NomeFiltroNFServico, "iPkSerieNF"), 32);
  EXPECT_TRUE(NoFiltro(Ativo, [&](TFiltroNFServico& F) {
    EXPECT_EQ(ChaveEscolhida(*F.DbLCBSerieNF), 32);
    Clica(F, "BtnAtiva");
  }));
  EXPECT_TRUE(Ativo);
  EXPECT_EQ(LeFiltroEmpresa(NomeFiltroNFServico, "iPkSerieNF"), 32);
  EXPECT_TRUE(NoFiltro(Ativo, [&](TFiltroNFServico& F) { Clica(F, "BtnLimpar"); }));
  EXPECT_TRUE(Ativo);
  EXPECT_EQ(LeFiltroEmpresa(NomeFiltroNFServico, "iUltimosDias"), 0);
  EXPECT_EQ(LeFiltroEmpresa(NomeFiltroNFServico, "iPkSerieNF"), 0);
}

// The combo offers the company's series of the service models only.
TEST_F(FiltroNFServico, SerieSoDosModelosDeServico) {
  bool Ativo = false;
  NoFiltro(Ativo, [&](TFiltroNFServico& F) {
    DigitaEm(*F.DbLCBSerieNF->Edit(), "1");
    EXPECT_EQ(ChaveEscolhida(*F.DbLCBSerieNF), 0);
    DigitaEm(*F.DbLCBSerieNF->Edit(), "6");
    EXPECT_EQ(ChaveEscolhida(*F.DbLCBSerieNF), 32);
    Clica(F, "BtnFechar");
  });
}

}  // namespace
