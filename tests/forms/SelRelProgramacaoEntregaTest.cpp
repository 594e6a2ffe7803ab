// The delivery schedule report selection over a real database: opened from a
// schedule, typed and clicked as a user does; the layout, title and lines
// handed to the report generator, the built-in report type run over those
// lines (bound as the generator binds them), the layouts offered, and the
// access right read before anything.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/printing/DMGeradorRelatorios.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Rotinas.h"
#include "forms/vendas/SelRelProgramacaoEntrega.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/data/Conversao.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/db/Query.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using LinhasRelProgEntrega = std::vector<std::string>;

// Customers 8 OFICINA and 9 MARCENARIA; vehicle 40 (ABC1D23, CAMINHAO);
// packing type 50 CAIXA; order 70 (number 70) of customer 8 with item 71
// "PARAFUSO" and its delivery 72, order 75 (number 75) of customer 9 with
// item 76 "PORCA" and its delivery 77. Schedules of company 1: 60 (code 5,
// 10/03/2026, vehicle 40, JOAO leaving 10/03/2026 at 08:30) with stop 600
// of customer 8 (item 4 of delivery 72, volume of 2 boxes) and stop 601 of
// customer 9 (item 2 of delivery 77); 61 (code 6, 12/03/2026, no vehicle)
// with stop 610 of customer 8 (item 3 of delivery 72, volume of 1 box).
// Company 2's schedule 62 (code 5, 10/03/2026) with stop 620 of customer 8
// (item 1 of delivery 72). A second layout 1791 of type 179 the common user
// (10) is denied, 1521 of another type.
const std::vector<std::string> ProgramacoesRel{
    "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'FILIAL', 1)",
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (8, 1, 8, 'OFICINA', 'S')",
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (9, 1, 9, 'MARCENARIA', 'S')",
    "insert into VEICULOS (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, PLACA, DESCRICAO) values (40, 1, 1, 'ABC1D23', 'CAMINHAO')",
    "insert into TIPOEMBALAGEM (PK, CODIGO, DESCRICAO) values (50, 1, 'CAIXA')",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, DATAEMISSAO, FK_ENTIDADES)"
    " values (70, 1, 70, 1, '2026-03-01', 8)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE, VALORTOTAL)"
    " values (71, 70, 1, 'PARAFUSO', 10, 100)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA, SALDOAENTREGAR)"
    " values (72, 71, 1, 10, 10)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, DATAEMISSAO, FK_ENTIDADES)"
    " values (75, 1, 75, 1, '2026-03-01', 9)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE, VALORTOTAL)"
    " values (76, 75, 1, 'PORCA', 5, 10)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA, SALDOAENTREGAR)"
    " values (77, 76, 1, 5, 5)",
    "insert into PROGRAMACAOENTREGA (PK, FK_EMPRESAS, FK_VEICULOS, CODIGO, DATA, DATASAIDA, HORASAIDA, MOTORISTA)"
    " values (60, 1, 40, 5, '2026-03-10', '2026-03-10', '08:30:00', 'JOAO')",
    "insert into PROGRAMACAOENTREGA (PK, FK_EMPRESAS, CODIGO, DATA, MOTORISTA) values (61, 1, 6, '2026-03-12', 'PEDRO')",
    "insert into PROGRAMACAOENTREGA (PK, FK_EMPRESAS, CODIGO, DATA) values (62, 2, 5, '2026-03-10')",
    "insert into ENTREGAS (PK, FK_PROGRAMACAOENTREGA, FK_ENTIDADES, ENDERECO) values (600, 60, 8, 'RUA A')",
    "insert into ENTREGAS (PK, FK_PROGRAMACAOENTREGA, FK_ENTIDADES, ENDERECO) values (601, 60, 9, 'RUA B')",
    "insert into ENTREGAS (PK, FK_PROGRAMACAOENTREGA, FK_ENTIDADES, ENDERECO) values (610, 61, 8, 'RUA A')",
    "insert into ENTREGAS (PK, FK_PROGRAMACAOENTREGA, FK_ENTIDADES, ENDERECO) values (620, 62, 8, 'RUA A')",
    "insert into ITENSENTREGA (PK, FK_ENTREGAS, FK_ENTREGAPEDIDOVENDA, QUANTIDADE) values (700, 600, 72, 4)",
    "insert into ITENSENTREGA (PK, FK_ENTREGAS, FK_ENTREGAPEDIDOVENDA, QUANTIDADE) values (701, 601, 77, 2)",
    "insert into ITENSENTREGA (PK, FK_ENTREGAS, FK_ENTREGAPEDIDOVENDA, QUANTIDADE) values (710, 610, 72, 3)",
    "insert into ITENSENTREGA (PK, FK_ENTREGAS, FK_ENTREGAPEDIDOVENDA, QUANTIDADE) values (720, 620, 72, 1)",
    "insert into VOLUMESENTREGA (PK, FK_ENTREGAS, FK_TIPOEMBALAGEM, QUANTIDADE) values (900, 600, 50, 2)",
    "insert into VOLUMESENTREGA (PK, FK_ENTREGAS, FK_TIPOEMBALAGEM, QUANTIDADE) values (910, 610, 50, 1)",
    "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO) values (1791, 179, 1791, 'NEGADO')",
    "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO) values (1521, 152, 1521, 'OUTRO')",
    "insert into LAYOUTSUSUARIO (PK, FK_LAYOUTSCUSTOMIZADOS, FK_USUARIOS, ACESSO) values (1792, 1791, 10, 'N')"};

struct TChamadaRelProgEntrega {
  int Layout = -1;
  std::string Titulo = "nenhuma";
  LinhasRelProgEntrega Parametros;
};

// The lines of a print with the codes, dates, vehicle and customer given.
LinhasRelProgEntrega LinhasProgEntrega(const std::string& Inicial, const std::string& Final, const std::string& Codigo1,
                                       const std::string& Codigo2, const std::string& Veiculo,
                                       const std::string& Cliente) {
  return {"iFk_Empresas=1",
          "dEntregaInicial='" + Inicial + "'",
          "dEntregaFinal='" + Final + "'",
          "iCodigoInicial=" + Codigo1,
          "iCodigoFinal=" + Codigo2,
          "iFk_Veiculos=" + Veiculo,
          "iFk_Entidades=" + Cliente};
}

class SelRelProgramacaoEntrega : public ::testing::Test {
protected:
  void SetUp() override { Sessao.Executa(ProgramacoesRel); }

  // The text typed over the control's, then the focus sent on to the print button.
  static void Digita(TSelRelProgramacaoEntrega& F, TWinControl& Controle, const std::string& Texto) {
    F.FocusControl(&Controle);
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(&Controle))
      Combo->SelecionaTexto();
    else if (auto* Edit = dynamic_cast<TCustomEdit*>(&Controle))
      Edit->SelectAll();
    TDriverSemJanela::Digita(Texto);
    F.FocusControl(F.BtnImprime);
  }

  static TChamadaRelProgEntrega Imprime(TSelRelProgramacaoEntrega& F) {
    TChamadaRelProgEntrega C;
    F.Imprime = [&C](TComponent*, int L, const std::string& T, const LinhasRelProgEntrega& P) { C = {L, T, P}; };
    TDriverSemJanela::Clica(*F.BtnImprime);
    return C;
  }

  // The built-in report's rows over the lines, bound as the generator binds
  // them: schedule code, customer, kind, order, description and quantity.
  TLinhas Relatorio(const LinhasRelProgEntrega& Parametros) {
    TParams Params;
    const std::string Sql = LigaParametrosRelatorio(
        Sessao.Valor("select TEXTOSQL from SELECTSRELATORIOS where PK = 179"), Parametros, Params);
    TKvQuery Q;
    Q.SetDatabase(&Sessao.Banco());
    Q.SetSQLText("select CODIGO, CLIENTE, TIPOLINHA, PEDIDO, DESCRICAO, QUANTIDADE"
                 " from (" + Sql + ") order by CODIGO, PKENTREGA, TIPOLINHA, PKLINHA");
    for (size_t I = 0; I < Q.Params().Count(); ++I)
      if (const TParam* P = Params.FindParam(Q.Params()[I].Name())) Q.Params()[I].SetValue(P->Value);
    TLinhas R;
    for (Q.Open(); !Q.Eof(); Q.Next()) {
      R.emplace_back();
      for (const char* Campo : {"CODIGO", "CLIENTE", "TIPOLINHA", "PEDIDO", "DESCRICAO", "QUANTIDADE"})
        R.back().push_back(ValorParaTexto(Q.FieldByName(Campo)));
    }
    return R;
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// An empty date edit's text, as the title shows the dates typed.
const std::string VaziaProgEntrega = "  /  /    ";

// Opened with schedule 60: both code boxes show code 5 and its trip; printing
// at once hands the generator schedule 5 alone, every date, vehicle and
// customer, and the report lists schedule 5's two stops with their items and
// volume, not company 2's schedule of the same code. The screen stays open
// after printing; Esc closes it.
TEST_F(SelRelProgramacaoEntrega, AbertaDeUmaProgramacaoImprimeSoEla) {
  bool Aberta = false;
  TChamadaRelProgEntrega Chamada;
  Janelas.QuandoAbrir([&](TCustomForm& Tela) {
    auto& F = dynamic_cast<TSelRelProgramacaoEntrega&>(Tela);
    Aberta = true;
    EXPECT_EQ(F.Caption(), "Seleção para Relatório de Programação de Entrega");
    for (auto [Caixa, Detalhes] : {std::pair{F.DbLCBCodigoInicial, &F.DetalhesInicial},
                                   std::pair{F.DbLCBCodigoFinal, &F.DetalhesFinal}}) {
      EXPECT_EQ(Caixa->LeText(), "5");
      EXPECT_EQ(Detalhes->Data->Text(), "10/03/26");
      EXPECT_EQ(Detalhes->Motorista->Text(), "JOAO");
      EXPECT_EQ(Detalhes->HoraSaida->Text(), "08:30");
      EXPECT_EQ(Detalhes->DataSaida->Text(), "10/03/26");
      EXPECT_EQ(Detalhes->Placa->Text(), "ABC1D23");
      EXPECT_EQ(Detalhes->Veiculo->Text(), "CAMINHAO");
    }
    Digita(F, *F.DBLCConfiguracao, "179");
    Chamada = Imprime(F);
    // The screen stays for further prints; Esc closes it.
    EXPECT_EQ(F.ModalResult(), mrNone);
    TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE);
    EXPECT_EQ(F.ModalResult(), mrCancel);
  });
  AbreSelRelProgramacaoEntrega(nullptr, 60);
  ASSERT_TRUE(Aberta);
  EXPECT_EQ(Chamada.Layout, 179);
  EXPECT_EQ(Chamada.Titulo, "Programação de Entrega - " + VaziaProgEntrega + " a " + VaziaProgEntrega);
  EXPECT_EQ(Chamada.Parametros, LinhasProgEntrega("30.12.1899", "30.12.1899", "5", "5", "0", "0"));
  EXPECT_EQ(Relatorio(Chamada.Parametros), (TLinhas{{"5", "OFICINA", "Item", "70", "PARAFUSO", "4"},
                                                    {"5", "OFICINA", "Volume", "", "CAIXA", "2"},
                                                    {"5", "MARCENARIA", "Item", "75", "PORCA", "2"}}));
}

// Each filter typed reaches its line and narrows the report: no code is no
// limit on its side, the dates bound the schedule's date, the vehicle and
// customer keys pick theirs.
TEST_F(SelRelProgramacaoEntrega, CadaFiltroChegaAoRelatorio) {
  const struct {
    const char* Nome;
    std::vector<std::pair<const char*, const char*>> Digitados;  // control name, text
    std::string Titulo;
    LinhasRelProgEntrega Parametros;
    TLinhas Relatorio;
  } Casos[] = {
      {"sem filtros: as duas programações da empresa",
       {},
       "Programação de Entrega - " + VaziaProgEntrega + " a " + VaziaProgEntrega,
       LinhasProgEntrega("30.12.1899", "30.12.1899", "", "", "0", "0"),
       {{"5", "OFICINA", "Item", "70", "PARAFUSO", "4"},
        {"5", "OFICINA", "Volume", "", "CAIXA", "2"},
        {"5", "MARCENARIA", "Item", "75", "PORCA", "2"},
        {"6", "OFICINA", "Item", "70", "PARAFUSO", "3"},
        {"6", "OFICINA", "Volume", "", "CAIXA", "1"}}},
      {"só o código inicial: dali em diante",
       {{"DbLCBCodigoInicial", "6"}},
       "Programação de Entrega - " + VaziaProgEntrega + " a " + VaziaProgEntrega,
       LinhasProgEntrega("30.12.1899", "30.12.1899", "6", "", "0", "0"),
       {{"6", "OFICINA", "Item", "70", "PARAFUSO", "3"}, {"6", "OFICINA", "Volume", "", "CAIXA", "1"}}},
      {"datas de entrega de 11/03 a 31/03",
       {{"EDEntregaInicial", "11032026"}, {"EDEntregaFinal", "31032026"}},
       "Programação de Entrega - 11/03/2026 a 31/03/2026",
       LinhasProgEntrega("11.03.2026", "31.03.2026", "", "", "0", "0"),
       {{"6", "OFICINA", "Item", "70", "PARAFUSO", "3"}, {"6", "OFICINA", "Volume", "", "CAIXA", "1"}}},
      {"o veículo e o cliente",
       {{"DbLCBBVeiculo", "ABC1D23"}, {"DbLCBCliente", "9"}},
       "Programação de Entrega - " + VaziaProgEntrega + " a " + VaziaProgEntrega,
       LinhasProgEntrega("30.12.1899", "30.12.1899", "", "", "40", "9"),
       {{"5", "MARCENARIA", "Item", "75", "PORCA", "2"}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TSelRelProgramacaoEntrega F(nullptr);
    ASSERT_TRUE(F.Abre(0));
    F.Show();
    for (const auto& [Nome, Texto] : C.Digitados) Digita(F, dynamic_cast<TWinControl&>(*F.FindComponent(Nome)), Texto);
    Digita(F, *F.DBLCConfiguracao, "179");
    const TChamadaRelProgEntrega Chamada = Imprime(F);
    EXPECT_EQ(Chamada.Layout, 179);
    EXPECT_EQ(Chamada.Titulo, C.Titulo);
    EXPECT_EQ(Chamada.Parametros, C.Parametros);
    EXPECT_EQ(Relatorio(Chamada.Parametros), C.Relatorio);
  }
}

// A code typed finds the company's schedule, not company 2's of the same
// code; another schedule shows its own details.
TEST_F(SelRelProgramacaoEntrega, SoAsProgramacoesDaEmpresa) {
  TSelRelProgramacaoEntrega F(nullptr);
  ASSERT_TRUE(F.Abre(0));
  F.Show();
  Digita(F, *F.DbLCBCodigoInicial, "5");
  EXPECT_EQ(ChaveDaCaixa(*F.DbLCBCodigoInicial), 60);
  EXPECT_EQ(F.DetalhesInicial.Motorista->Text(), "JOAO");
  Digita(F, *F.DbLCBCodigoFinal, "6");
  EXPECT_EQ(ChaveDaCaixa(*F.DbLCBCodigoFinal), 61);
  EXPECT_EQ(F.DetalhesFinal.Data->Text(), "12/03/26");
  EXPECT_EQ(F.DetalhesFinal.Motorista->Text(), "PEDRO");
  EXPECT_EQ(F.DetalhesFinal.Placa->Text(), "");
  EXPECT_EQ(F.DetalhesFinal.HoraSaida->Text(), "");
}

// Without a layout nothing is printed and the focus goes to the layout box.
TEST_F(SelRelProgramacaoEntrega, SemLayoutFocaOLayout) {
  TSelRelProgramacaoEntrega F(nullptr);
  ASSERT_TRUE(F.Abre(0));
  F.Show();
  EXPECT_EQ(Imprime(F).Titulo, "nenhuma");
  EXPECT_EQ(F.ActiveControl(), F.DBLCConfiguracao);
}

// The layout box's extra button opens the report layouts' registration and
// takes the layout chosen there.
TEST_F(SelRelProgramacaoEntrega, BotaoDoLayoutAbreAConfiguracao) {
  TSelRelProgramacaoEntrega F(nullptr);
  ASSERT_TRUE(F.Abre(0));
  F.Show();
  std::vector<std::string> Rotinas;
  DefineAberturaRotinas([&Rotinas](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>&) {
    Rotinas.push_back(Rotina);
    return 179;
  });
  F.DBLCConfiguracao->ClickBtnAdicional();
  DefineAberturaRotinas(AbreRotinaPorNome);
  EXPECT_EQ(Rotinas, (std::vector<std::string>{"AbreCadConfigRelatorios"}));
  EXPECT_EQ(F.DBLCConfiguracao->LeText(), "179");
  EXPECT_EQ(ChaveDaCaixa(*F.DBLCConfiguracao), 179);
}

// The common user with the screen's right sees the built-in layout, not the
// one denied to them nor one of another report type.
TEST(SelRelProgramacaoEntregaUsuario, LayoutNegadoNaoEOferecido) {
  TSessaoTelas Sessao("COMUM");
  TDriverSemJanela Janelas;
  Sessao.Executa(ProgramacoesRel);
  Sessao.Executa({"insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE,"
                  " IMPRIME) select 1793, F.PK, U.PK, 'S', 'S', 'S', 'S', 'S' from FORMS F, USUARIOSPORSISTEMA U"
                  " where F.NOMEINTERNO = 'SelRelProgramacaoEntrega' and U.FK_USUARIOS = 10 and U.FK_SISTEMA = 2",
                  "insert into LAYOUTSUSUARIO (PK, FK_LAYOUTSCUSTOMIZADOS, FK_USUARIOS, ACESSO) values (1794, 179, 10, 'S')"});
  TSelRelProgramacaoEntrega F(nullptr);
  ASSERT_TRUE(F.Abre(0));
  F.Show();
  for (const auto& [Codigo, Oferecido] : {std::pair{"179", true}, {"1791", false}, {"1521", false}}) {
    F.DBLCConfiguracao->AtribuiText(Codigo);
    F.DBLCConfiguracao->ValidaConteudo();
    EXPECT_EQ(!F.DBLCConfiguracao->Dados().IsEmpty(), Oferecido) << Codigo;
  }
}

// Without the screen's right the routine shows the no-right dialog alone and
// reads no lookup.
TEST(SelRelProgramacaoEntregaUsuario, SemDireitoNaoAbreNemLe) {
  TSessaoTelas Sessao("SEMACESSO", TTransporte::Local);
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  Sessao.Executa(ProgramacoesRel);
  const size_t Antes = Sessao.Pedidos().size();
  AbreSelRelProgramacaoEntrega(nullptr, 60);
  ASSERT_EQ(Janelas.Mostrados().size(), 1u);
  EXPECT_EQ(Janelas.Mostrados().back().Classe, "TLibMsgErroDireito");
  for (size_t I = Antes; I < Sessao.Pedidos().size(); ++I)
    EXPECT_EQ(Sessao.Pedidos()[I].find("Lookup"), std::string::npos) << Sessao.Pedidos()[I];
}

}  // namespace
