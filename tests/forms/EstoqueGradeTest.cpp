// The grid types with their attributes, the inventory adjustment, the
// production cost history and the print selections of the stock and
// product tables, over a real database.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/produtos/ConHistoricoCustoProducao.h"
#include "forms/produtos/LctoInventarioQtde.h"
#include "forms/produtos/SelItemOrcamento.h"
#include "forms/produtos/SelecaoAtributosGrade.h"
#include "forms/produtos/SelRelatoriosProdutos.h"
#include "forms/produtos/SelecaoGruposProduto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;
using TB = TKvCustomToolBarDetalhe;

class EstoqueGrade : public ::testing::Test {
protected:
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// A mask whose grid part has 2 digits; grid items built from attributes
// unless the configuration makes them sequential.
class TiposGrade : public EstoqueGrade {
protected:
  void Prepara(const char* GradeProduto, const char* GradeSequencial) {
    Sessao.Executa({
        "insert into MASCARAPRODUTO (PK, FK_EMPRESAS, TAMANHOGRADE) values (1, 1, 2)",
        std::string("update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, GRADEPRODUTO, GRADESEQUENCIAL) values"
                    " (1, 1, '") + GradeProduto + "', '" + GradeSequencial + "') matching (FK_EMPRESAS)",
        "insert into TIPOSGRADE (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, DESCRICAOREDUZIDA, TAMATRIBUTOCODIGOPRODUTO)"
        " values (1, 1, 1, 'TAMANHO', 'TAM', 1)",
        "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA)"
        " values (1, 1, 4, 'PEQUENO', 'P')",
        "alter sequence G_TIPOSGRADE restart with 10",
        "alter sequence G_ATRIBUTOSTIPOGRADE restart with 20",
    });
    RecarregaConfiguracaoLoja();
    const DefinicaoTela& D = TelaDaClasse("TCadTiposGrade");
    Tela.reset(D.Fabrica(nullptr));
    ASSERT_TRUE(Tela->Abre(0));
    Tela->Show();
  }
  void Clica(const char* Botao) {
    auto* B = Driver::Procura<TCustomButton>(*Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    B->Click();
  }
  TTelaGenerica::TDetalhe& Atributos() { return *Tela->Detalhe("Atributos"); }
  std::string PictureCodigo() {
    return dynamic_cast<TKvDbEditNum&>(*Atributos().Controles.at("CODIGO")).Picture();
  }
  std::unique_ptr<TTelaGenerica> Tela;
};

// The size is offered only when attribute codes build the product code; up
// to the mask's grid part; the attribute code's picture follows it.
TEST_F(TiposGrade, TamanhoDoCodigoDoAtributo) {
  Prepara("S", "N");
  Clica("BtnInclue");
  EXPECT_EQ(Tela->DataSet().FieldByName("TamAtributoCodigoProduto").AsInteger(), 2);
  EXPECT_TRUE(Tela->ControleDoCampo("TamAtributoCodigoProduto")->Enabled());
  EXPECT_EQ(PictureCodigo(), "99");
  const struct {
    int Tamanho;
    bool Passa;
    const char* Picture;
  } Casos[] = {{1, true, "9"}, {2, true, "99"}, {3, false, "99"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tamanho);
    TWinControl* Tamanho = Tela->ControleDoCampo("TamAtributoCodigoProduto");
    Tela->FocusControl(Tamanho);
    Tela->DataSet().FieldByName("TamAtributoCodigoProduto").SetAsInteger(C.Tamanho);
    const size_t Antes = Roteiro.Textos().size();
    Tela->FocusControl(Tela->ControleDoCampo("Descricao"));
    EXPECT_EQ(Tela->ActiveControl() != Tamanho, C.Passa);
    EXPECT_EQ(Roteiro.Textos().size(), Antes + (C.Passa ? 0 : 1));
    if (!C.Passa) {
      EXPECT_EQ(Roteiro.Textos().back(), "A quantidade para compor o código da Grade do Produto não pode ser maior que 2.");
    }
    EXPECT_EQ(PictureCodigo(), C.Picture);
  }
}

TEST_F(TiposGrade, SequencialSemTamanho) {
  for (const auto& [GradeProduto, Sequencial] : {std::pair{"S", "S"}, std::pair{"N", "N"}}) {
    SCOPED_TRACE(std::string(GradeProduto) + Sequencial);
    Prepara(GradeProduto, Sequencial);
    Clica("BtnAltera");
    EXPECT_FALSE(Tela->ControleDoCampo("TamAtributoCodigoProduto")->Enabled());
    EXPECT_EQ(PictureCodigo(), "999999");
    Tela.reset();
    Sessao.Executa({"delete from ATRIBUTOSTIPOSGRADE", "delete from TIPOSGRADE", "delete from MASCARAPRODUTO"});
  }
}

// The first attribute of a type is 1, the next the highest + 1; a blank
// reduced description starts as the description.
TEST_F(TiposGrade, CodigoDoProximoAtributo) {
  Prepara("S", "N");
  Clica("BtnInclue");
  Tela->DataSet().FieldByName("Codigo").SetAsInteger(2);
  Tela->DataSet().FieldByName("Descricao").SetAsString("CORES DA LINHA");
  Tela->ControleDoCampo("DescricaoReduzida")->OnEnter(nullptr);
  EXPECT_EQ(Tela->DataSet().FieldByName("DescricaoReduzida").AsString(), "CORES DA L");
  Tela->DataSet().FieldByName("TamAtributoCodigoProduto").SetAsInteger(1);
  for (const char* Cor : {"AZUL", "VERDE"}) {
    // After a save the toolbar goes on inserting.
    if (Atributos().DataSet.State() == TDataSetState::dsBrowse) Atributos().Barra->Botao(TB::bInclue)->Click();
    Atributos().DataSet.FieldByName("Descricao").SetAsString(Cor);
    Atributos().Controles.at("DESCRICAOREDUZIDA")->OnEnter(nullptr);
    Atributos().Barra->Botao(TB::bGrava)->Click();
  }
  Clica("BtnGrava");
  EXPECT_EQ(Sessao.Valor("select list(CODIGO || ':' || DESCRICAOREDUZIDA, ' ') from (select * from"
                         " ATRIBUTOSTIPOSGRADE where FK_TIPOSGRADE = 11 order by CODIGO)"),
            "1:AZUL 2:VERDE");
  // On the type whose attribute has code 4.
  Tela.reset(TelaDaClasse("TCadTiposGrade").Fabrica(nullptr));
  ASSERT_TRUE(Tela->Abre(1));
  Tela->Show();
  Clica("BtnAltera");
  ASSERT_EQ(Atributos().DataSet.RecordCount(), 1);
  Atributos().Barra->Botao(TB::bInclue)->Click();
  EXPECT_EQ(Atributos().DataSet.FieldByName("Codigo").AsInteger(), 5);
}

// Stock 10 of the product; counted 7 posts an exit of 3, counted 12 an entry
// of 2, counted 10 nothing; a posting the database refuses keeps the dialog.
TEST_F(EstoqueGrade, AjusteDeInventario) {
  Sessao.Executa({
      "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO) values (1, 1, '0001')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (1, 1, '0001')",
      "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (1, 1, 'UN', 'Unidade')",
      "insert into OPFISICAESTOQUE (PK, CODIGOOPFISICAESTOQUE, FK_EMPRESAS, PRIMEIROLANCAMENTO) values (1, 1, 1, 'E')",
      "insert into OPFISICAESTOQUE (PK, CODIGOOPFISICAESTOQUE, FK_EMPRESAS, PRIMEIROLANCAMENTO) values (2, 2, 1, 'S')",
  });
  const struct {
    const char* Apurada;
    int Grade;
    bool Gravou, Aberto;
    const char* Tipo;
    const char* Linha;  // the new posting; empty: none
  } Casos[] = {
      {"7", 1, true, false, "Saída", "2 3.000000 Inventario S 0.000000 0.00 Ajuste 1 1 1"},
      {"12", 1, true, false, "Entrada", "1 2.000000 Inventario S 0.000000 0.00 Ajuste 1 1 1"},
      {"10", 1, false, false, "", ""},
      {"8", 99, false, true, "Saída", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Apurada);
    Sessao.Executa({"delete from LANCAMENTOESTOQUE"});
    bool Aberto = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& L = dynamic_cast<TLctoInventarioQtde&>(F);
      EXPECT_EQ(L.EdQtdeApurada->LeAsFloat(), 10);
      L.FocusControl(L.EdQtdeApurada);
      L.EdQtdeApurada->AtribuiAsFloat(std::stold(C.Apurada));
      L.FocusControl(L.EdObservacao);
      EXPECT_EQ(L.EdTipo->Text(), C.Tipo);
      L.BtnConfirma->Click();
      Aberto = L.ModalResult() == mrNone;
      if (Aberto) L.BtnCancela->Click();
    });
    const bool Gravou = AbreLctoInventarioQtde(nullptr, {.CodigoProduto = "0001",
                                                         .DescricaoProduto = "PARAFUSO",
                                                         .Unidade = "UN",
                                                         .Saldo = TDecimal(10, 0),
                                                         .GradeProduto = C.Grade,
                                                         .UnidadeMedida = 1,
                                                         .OperacaoEntrada = 1,
                                                         .OperacaoSaida = 2,
                                                         .Data = 46100,
                                                         .Observacao = "Ajuste"});
    EXPECT_EQ(Gravou, C.Gravou);
    EXPECT_EQ(Aberto, C.Aberto);
    EXPECT_EQ(Sessao.Valor("select trim(FK_OPFISICAESTOQUE || ' ' || QUANTIDADE || ' ' || DOCUMENTO || ' ' || INVENTARIO"
                           " || ' ' || VALORUNITARIO || ' ' || VALORTOTAL || ' ' || trim(OBSERVACAO) || ' ' ||"
                           " FK_EMPRESAS || ' ' || FK_GRADEPRODUTOS || ' ' || FK_UNIDADEMEDIDA ||"
                           " coalesce(' ' || FK_ENTIDADES, '') || iif(PK is null, ' sem chave', ''))"
                           " from LANCAMENTOESTOQUE"),
              *C.Linha ? C.Linha : "nenhuma");
  }
}

// The total is the sum of the five costs; the month and the update moment
// are shown in their pictures (the moment kept as the fixture gives it, not
// as the database stamps a write).
TEST_F(EstoqueGrade, HistoricoDoCustoDeProducao) {
  Sessao.Executa({"alter trigger T_CUSTOPRODUCAOPRODUTO inactive"});
  Sessao.Executa({
      "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'Outra')",
      "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO) values (1, 1, '0001')",
      "insert into CUSTOPRODUCAOPRODUTO (PK, FK_EMPRESAS, FK_USUARIOS, FK_PRODUTOS, DATA, DATAATUALIZACAO,"
      " HORAATUALIZACAO, CUSTOINDIRETO, CUSTOMO, CUSTOMP, OUTRASDESPESAS, CUSTODIRETOFASE, QUANTIDADEPRODUZIDA)"
      " values (1, 1, 1, 1, '2026-03-01', '2026-04-02', '13:45:07', 1.5, 2.25, 3.000001, 0.25, 4, 100)",
      "insert into CUSTOPRODUCAOPRODUTO (PK, FK_EMPRESAS, FK_PRODUTOS, DATA, CUSTOMO) values (2, 2, 1, '2026-03-01', 9)",
  });
  TConHistoricoCustoProducao F(nullptr, 1);
  ASSERT_EQ(F.cdsCusto.RecordCount(), 1);
  EXPECT_EQ(F.cdsCusto.FieldByName("DATA").DisplayText(), "03/2026");
  EXPECT_EQ(F.cdsCusto.FieldByName("CalcCustoTotal").DisplayText(), "11,000001");
  EXPECT_EQ(F.cdsCusto.FieldByName("CalcAtualizadoEm").AsString(), "02/04/26 - 13:45:07");
  EXPECT_EQ(F.cdsCusto.FieldByName("NOMEUSUARIO").AsString(), "ADMINISTRADOR");
}

// The five costs add up as decimals at six places, whatever their size.
TEST_F(EstoqueGrade, CustoTotalDoHistoricoExato) {
  Sessao.Executa({"alter trigger T_CUSTOPRODUCAOPRODUTO inactive"});
  Sessao.Executa({"insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO) values (1, 1, '0001')"});
  const struct {
    const char* Custos;  // CUSTOINDIRETO, CUSTOMO, CUSTOMP, OUTRASDESPESAS, CUSTODIRETOFASE
    const char* Total;
  } Casos[] = {{"0.1, 0.2, 0, 0, 0", "0,300000"},
               {"0.000001, 0.000001, 12345678901.000001, 0, 0", "12.345.678.901,000003"},
               {"1.5, 2.25, 3.000001, 0.25, 4", "11,000001"}};
  int Pk = 0;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Custos);
    Sessao.Executa({"delete from CUSTOPRODUCAOPRODUTO",
                    "insert into CUSTOPRODUCAOPRODUTO (PK, FK_EMPRESAS, FK_PRODUTOS, DATA, CUSTOINDIRETO, CUSTOMO,"
                    " CUSTOMP, OUTRASDESPESAS, CUSTODIRETOFASE) values (" +
                        std::to_string(++Pk) + ", 1, 1, '2026-03-01', " + C.Custos + ")"});
    TConHistoricoCustoProducao F(nullptr, 1);
    ASSERT_EQ(F.cdsCusto.RecordCount(), 1);
    EXPECT_EQ(F.cdsCusto.FieldByName("CalcCustoTotal").DisplayText(), C.Total);
  }
}

// Each selection's title and parameter lines, as a table.
TEST_F(EstoqueGrade, SelecoesDeImpressao) {
  Sessao.Executa({
      "insert into ESTOQUE (PK, CODIGOESTOQUE, DESCRICAO, FK_GRUPOEMPRESAS) values (1, 3, 'GERAL', 1)",
      "insert into OPFISICAESTOQUE (PK, CODIGOOPFISICAESTOQUE, DESCRICAO, FK_GRUPOEMPRESAS) values (1, 7, 'OP', 1)",
      "insert into GRUPOPRODUTOS (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS) values (1, 2, 'FERRAGENS', 1)",
      "insert into GRUPOPRODUTOS (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS) values (2, 15, 'TINTAS', 1)",
      "insert into TIPOSGRADE (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS) values (1, 4, 'TAMANHO', 1)",
      "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO, FK_GRUPOEMPRESAS) values (1, 'CX', 'Caixa', 1)",
      "insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO) values (401, 4, 401, 'E')",
      "insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO) values (501, 5, 501, 'O')",
      "insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO) values (1101, 11, 1101, 'G')",
      "update or insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO)"
      " values (2301, 23, 2301, 'T') matching (PK)",
      "insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO) values (2401, 24, 2401, 'U')",
      "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO) values (41, 401, 41, 'E')",
      "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO) values (51, 501, 51, 'O')",
      "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO) values (111, 1101, 111, 'G')",
      "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO) values (231, 2301, 231, 'T')",
      "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO) values (241, 2401, 241, 'U')",
  });
  const std::vector<std::string> Empresa{"FK_Empresas=1", "FK_GrupoEmpresas=1"};
  const auto Com = [&Empresa](std::vector<std::string> Linhas) {
    std::vector<std::string> R = Empresa;
    R.insert(R.end(), Linhas.begin(), Linhas.end());
    return R;
  };
  const struct {
    const char* Rotina;
    const char *Inicial, *Final, *Layout;
    bool SemInventario;
    const char* Titulo;
    std::vector<std::string> Linhas;
  } Casos[] = {
      {"AbreSelRelatorioEstoque", "3", "", "41", false, "Relação de Estoques - Codigos de:000003 ate:000000",
       Com({"CodigoInicial=3", "CodigoFinal="})},
      {"AbreSelRelatorioOperacaoFisica", "", "7", "51", true,
       "Relação Operação Fisica de Estoque - Codigos de:000000 ate:000007",
       Com({"CodigoInicial=", "CodigoFinal=7", "ConsideraEntrada='S'", "ConsideraSaida='S'",
            "SomenteInventario='N'"})},
      {"AbreSelRelatorioGrupoProdutos", "2", "15", "111", false,
       "Relação de Grupos de Produtos - Codigos de:000002 ate:000015", Com({"CodigoInicial=2", "CodigoFinal=15"})},
      {"AbreSelRelatorioTiposGrades", "4", "4", "231", false,
       "Relação de Tipos de Grades de Produtos - Codigos de:000004 ate:000004",
       Com({"CodigoInicial=4", "CodigoFinal=4"})},
      {"AbreSelRelatorioUnidadeMedida", "", "", "241", false, "Relação de Unidades de Medida - Codigos de: ate:",
       Com({"CodigoInicial=''", "CodigoFinal=''"})},
      {"AbreSelRelatorioUnidadeMedida", "CX", "CX", "241", false, "Relação de Unidades de Medida - Codigos de:CX ate:CX",
       Com({"CodigoInicial='CX'", "CodigoFinal='CX'"})},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Rotina) + " " + C.Inicial);
    std::unique_ptr<TSelRelatorioProdutos> F(CriaSelRelatorioProdutos(C.Rotina, nullptr));
    ASSERT_NE(F, nullptr);
    int Chamadas = 0, Layout = 0;
    std::string Titulo;
    std::vector<std::string> Linhas;
    F->Imprime = [&](TComponent*, int L, const std::string& T, const std::vector<std::string>& P) {
      ++Chamadas;
      Layout = L;
      Titulo = T;
      Linhas = P;
    };
    F->DBLCInicial->AtribuiText(C.Inicial);
    F->DBLCFinal->AtribuiText(C.Final);
    F->DBLCConfiguracao->AtribuiText(C.Layout);
    if (C.SemInventario) F->CKInventario->SetChecked(false);
    F->BtnImprime->Click();
    ASSERT_EQ(Chamadas, 1);
    EXPECT_EQ(std::to_string(Layout), C.Layout);
    EXPECT_EQ(Titulo, C.Titulo);
    EXPECT_EQ(Linhas, C.Linhas);
  }
}

// The grid type and unit selections show "TODOS" beside an empty end of
// the range; the grid types' range opens on the lowest and highest codes.
TEST_F(EstoqueGrade, SelecoesComExtremosVazios) {
  Sessao.Executa({
      "insert into TIPOSGRADE (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS) values (1, 9, 'TAMANHO', 1)",
      "insert into TIPOSGRADE (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS) values (2, 2, 'COR', 1)",
      "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO, FK_GRUPOEMPRESAS) values (1, 'CX', 'Caixa', 1)",
  });
  const auto Descricao = [](TForm& F, const char* Nome) { return Driver::Procura<TEdit>(F, Nome)->Text(); };

  std::unique_ptr<TSelRelatorioProdutos> Grades(CriaSelRelatorioProdutos("AbreSelRelatorioTiposGrades", nullptr));
  Grades->DBLCInicial->AtualizaExibicao();
  Grades->DBLCFinal->AtualizaExibicao();
  EXPECT_EQ(Grades->DBLCInicial->LeText(), "2");
  EXPECT_EQ(Descricao(*Grades, "EdInicial"), "COR");
  EXPECT_EQ(Grades->DBLCFinal->LeText(), "9");
  EXPECT_EQ(Descricao(*Grades, "EdFinal"), "TAMANHO");
  Grades->DBLCFinal->AtribuiText("");
  EXPECT_EQ(Descricao(*Grades, "EdFinal"), "TODOS");

  std::unique_ptr<TSelRelatorioProdutos> Unidades(CriaSelRelatorioProdutos("AbreSelRelatorioUnidadeMedida", nullptr));
  EXPECT_EQ(Descricao(*Unidades, "EdInicial"), "TODOS");
  EXPECT_EQ(Descricao(*Unidades, "EdFinal"), "TODOS");
  Unidades->DBLCInicial->AtribuiText("CX");
  EXPECT_EQ(Descricao(*Unidades, "EdInicial"), "Caixa");
  EXPECT_EQ(Descricao(*Unidades, "EdFinal"), "TODOS");
}

// Groups 1 and 2 of type 5, 3 of type 6, 4 and 5 without a type; 1 and 3
// are totalizers. The product holds group 4.
TEST_F(EstoqueGrade, SelecaoDeGruposDoProduto) {
  Sessao.Executa({
      "insert into TIPOSGRUPOPRODUTO (PK, FK_GRUPOEMPRESAS, CODIGO, NOME) values (5, 1, 5, 'LINHA')",
      "insert into TIPOSGRUPOPRODUTO (PK, FK_GRUPOEMPRESAS, CODIGO, NOME) values (6, 1, 6, 'MARCA')",
      "insert into GRUPOPRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, TOTALIZADOR, FK_TIPOSGRUPOPRODUTOS)"
      " values (1, 1, 10, 'A', 'S', 5)",
      "insert into GRUPOPRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, TOTALIZADOR, FK_TIPOSGRUPOPRODUTOS)"
      " values (2, 1, 20, 'B', 'N', 5)",
      "insert into GRUPOPRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, TOTALIZADOR, FK_TIPOSGRUPOPRODUTOS)"
      " values (3, 1, 30, 'C', 'S', 6)",
      "insert into GRUPOPRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, TOTALIZADOR) values (4, 1, 40, 'D', 'N')",
      "insert into GRUPOPRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, TOTALIZADOR) values (5, 1, 50, 'E', 'N')",
  });
  TClientDataSet Grupos;
  Grupos.FieldDefs = {{.Name = "FK_GrupoProdutos", .DataType = TFieldType::ftInteger},
                      {.Name = "CodigoGrupoProdutos", .DataType = TFieldType::ftInteger},
                      {.Name = "DescricaoGrupoProdutos", .DataType = TFieldType::ftString, .Size = 40},
                      {.Name = "Totalizador", .DataType = TFieldType::ftString, .Size = 1}};
  Grupos.CreateDataSet();
  Grupos.Append();
  Grupos.FieldByName("FK_GrupoProdutos").SetAsInteger(4);
  Grupos.Post();
  const auto Linhas = [&Grupos] {
    std::string R;
    for (Grupos.First(); !Grupos.Eof(); Grupos.Next())
      R += Grupos.FieldByName("CodigoGrupoProdutos").AsString() + Grupos.FieldByName("DescricaoGrupoProdutos").AsString() +
           Grupos.FieldByName("Totalizador").AsString() + " ";
    return R;
  };
  TSelecaoGruposProduto F(nullptr);
  F.Carrega(Grupos);
  const auto Marcados = [&F] {
    std::string R;
    for (F.cdsGrupos.First(); !F.cdsGrupos.Eof(); F.cdsGrupos.Next())
      if (F.cdsGrupos.FieldByName("CalcMarcado").AsString() == "X") R += F.cdsGrupos.FieldByName("Pk").AsString();
    return R;
  };
  const auto Vai = [&F](int Pk) { ASSERT_TRUE(F.cdsGrupos.Locate("Pk", {TValor::Inteiro32(Pk)}, 0)); };
  EXPECT_EQ(Marcados(), "4");
  const std::string Tipo = "Já existe um Grupo pertencente a este tipo de Grupo.";
  Vai(1);
  F.BtnMarca->Click();
  Vai(2);
  F.BtnMarca->Click();
  EXPECT_EQ(Marcados(), "14");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{Tipo});
  // Both of one type marked: each toggle refused.
  F.MarcaTodos(true);
  EXPECT_EQ(Marcados(), "12345");
  for (int Pk : {2, 1}) {
    Vai(Pk);
    F.BtnMarca->Click();
  }
  EXPECT_EQ(Marcados(), "12345");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>(3, Tipo));
  // Two totalizers: refused.
  F.BtnConfirma->Click();
  EXPECT_EQ(Roteiro.Textos().back(), "Selecionado mais de um Totalizador.");
  EXPECT_EQ(F.ModalResult(), mrNone);
  F.BtnDesmarcaTodos->Click();
  EXPECT_EQ(Marcados(), "");
  // Groups without a type are of one type: 4 refused beside 5.
  for (int Pk : {5, 3, 4}) {
    Vai(Pk);
    F.BtnMarca->Click();
  }
  EXPECT_EQ(Roteiro.Textos().back(), Tipo);
  F.BtnConfirma->Click();
  EXPECT_EQ(F.ModalResult(), mrOk);
  // Ctrl+O: by description, then by type name; the rows still go in code order.
  const auto Ordem = [&F] {
    std::string R;
    for (F.cdsGrupos.First(); !F.cdsGrupos.Eof(); F.cdsGrupos.Next()) R += F.cdsGrupos.FieldByName("Pk").AsString();
    return R;
  };
  for (const char* Esperada : {"12345", "45123"}) {
    uint16_t Tecla = 'O';
    F.OnKeyDown(&F, Tecla, ssCtrl);
    EXPECT_EQ(Tecla, 0);
    EXPECT_EQ(Ordem(), Esperada);
  }
  F.Grava(Grupos);
  EXPECT_EQ(Linhas(), "30CS 50EN ");
  // Nothing marked: no group rows.
  F.MarcaTodos(false);
  F.Grava(Grupos);
  EXPECT_EQ(Grupos.RecordCount(), 0);
}

// Quotation 1 has an item of a product made in the company (item 2) and one
// bought (item 1); quotation 2 only a bought one; 3 is another company's.
TEST_F(EstoqueGrade, ItemDeOrcamentoDeFabricacaoPropria) {
  Sessao.Executa({
      "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'Outra')",
      "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, FABRICACAOPROPRIA) values (1, 1, '0001', 'S')",
      "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, FABRICACAOPROPRIA) values (2, 1, '0002', 'N')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (1, 1, '0001')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (2, 2, '0002')",
      "insert into ORCAMENTO (PK, FK_EMPRESAS, CODIGO, TOTALPAGAR) values (1, 1, 101, 10)",
      "insert into ORCAMENTO (PK, FK_EMPRESAS, CODIGO, TOTALPAGAR) values (2, 1, 102, 20)",
      "insert into ORCAMENTO (PK, FK_EMPRESAS, CODIGO, TOTALPAGAR) values (3, 2, 103, 30)",
      "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, FK_GRADEPRODUTO, CODIGOITEM) values (11, 1, 2, 1)",
      "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, FK_GRADEPRODUTO, CODIGOITEM) values (12, 1, 1, 2)",
      "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, FK_GRADEPRODUTO, CODIGOITEM) values (21, 2, 2, 1)",
      "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, FK_GRADEPRODUTO, CODIGOITEM) values (31, 3, 1, 1)",
  });
  TSelItemOrcamento F(nullptr);
  const auto Acha = [](TKvDbLookupComboBox& Caixa, const char* Codigo) {
    Caixa.AtribuiTextoELocaliza(Codigo);
    return Caixa.Dados().Active() && !Caixa.Dados().IsEmpty() &&
           Caixa.Dados().FieldByName(Caixa.KeyFieldDisplay()).AsString() == Codigo;
  };
  EXPECT_FALSE(Acha(*F.DBLCOrcamento, "102"));
  EXPECT_FALSE(Acha(*F.DBLCOrcamento, "103"));
  ASSERT_TRUE(Acha(*F.DBLCOrcamento, "101"));
  EXPECT_FALSE(Acha(*F.DBLCItemOrcamento, "1"));
  ASSERT_TRUE(Acha(*F.DBLCItemOrcamento, "2"));
  F.BtnConfirma->Click();
  EXPECT_EQ(F.ModalResult(), mrOk);
  EXPECT_EQ(F.ItemEscolhido(), 12);
}

// The grid type's attributes listed by description (GIGANTE, GRANDE, MEDIO,
// PEQUENO); the product has PEQUENO.
TEST_F(EstoqueGrade, SelecaoDeAtributosDaGrade) {
  Sessao.Executa({
      "insert into TIPOSGRADE (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (1, 1, 1, 'TAMANHO')",
      "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA)"
      " values (1, 1, 4, 'PEQUENO', 'P')",
      "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA)"
      " values (2, 1, 5, 'MEDIO', 'M')",
      "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA)"
      " values (3, 1, 6, 'GRANDE', 'G')",
      "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA)"
      " values (4, 1, 7, 'GIGANTE', 'GG')",
      "alter sequence G_ATRIBUTOSGRADEPOSSIVEIS restart with 80",
      "alter sequence G_ATRIBUTOSTIPOGRADE restart with 30",
  });
  TClientDataSet Atributos;
  Atributos.FieldDefs = {{.Name = "Pk", .DataType = TFieldType::ftInteger},
                         {.Name = "FK_AtributosTiposGrade", .DataType = TFieldType::ftInteger},
                         {.Name = "Codigo", .DataType = TFieldType::ftInteger},
                         {.Name = "Descricao", .DataType = TFieldType::ftString, .Size = 30},
                         {.Name = "DescricaoReduzida", .DataType = TFieldType::ftString, .Size = 10}};
  Atributos.CreateDataSet();
  Atributos.Append();
  Atributos.FieldByName("Pk").SetAsInteger(70);
  Atributos.FieldByName("FK_AtributosTiposGrade").SetAsInteger(1);
  Atributos.Post();
  TSelecaoAtributosGrade F(nullptr, 1);
  F.Carrega(Atributos);
  const auto Atual = [&F] { return F.cdsAtributos.FieldByName("Descricao").AsString(); };
  EXPECT_EQ(Atual(), "GIGANTE");

  // The type-ahead as key sequences: the text left, its label, the row.
  using Teclas_ = std::vector<std::pair<uint16_t, TShiftState>>;
  const struct {
    Teclas_ Teclas;
    const char* Texto;
    const char* Linha;
  } Casos[] = {
      {{{'G', 0}}, "G", "GIGANTE"},
      {{{'G', 0}, {'R', 0}}, "GR", "GRANDE"},
      {{{'G', 0}, {'X', 0}}, "G", "GIGANTE"},
      {{{'M', 0}, {'E', 0}, {Teclas::VK_BACK, 0}}, "M", "MEDIO"},
      {{{'P', 0}, {Teclas::VK_DOWN, 0}}, "", "PEQUENO"},
      {{{'P', 0}, {'O', ssCtrl}}, "", ""},
      {{{'P', 0}, {Teclas::VK_ESCAPE, 0}}, "", "PEQUENO"},
      {{{'P', 0}, {Teclas::VK_TAB, 0}}, "", "PEQUENO"},
      {{{'Z', 0}}, "", "GIGANTE"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Teclas.front().first) + " " + C.Texto);
    F.cdsAtributos.SetIndexFieldNames("Descricao");
    F.DBGAtributos->SetSelectedIndex(1);
    F.cdsAtributos.First();
    for (auto [Tecla, Shift] : C.Teclas) F.Tecla(Tecla, Shift);
    EXPECT_EQ(F.Pesquisa(), C.Texto);
    EXPECT_EQ(F.LbPesquisa->Visible(), *C.Texto != 0);
    if (*C.Linha) {
      EXPECT_EQ(Atual(), C.Linha);
    }
    uint16_t Esc = Teclas::VK_ESCAPE;
    F.Tecla(Esc, 0);
  }
  // A letter that would press a button by its accelerator presses nothing.
  uint16_t C = 'C';
  F.Tecla(C, 0);
  F.BtnConfirma->Click();
  EXPECT_EQ(F.ModalResult(), mrNone);

  // Marking GRANDE and unmarking PEQUENO: GRANDE appended once, PEQUENO kept.
  F.cdsAtributos.SetIndexFieldNames("Descricao");
  ASSERT_TRUE(F.cdsAtributos.Locate("Descricao", {TValor::Texto("GRANDE")}, 0));
  F.BtnMarca->Click();
  ASSERT_TRUE(F.cdsAtributos.Locate("Descricao", {TValor::Texto("PEQUENO")}, 0));
  F.BtnMarca->Click();
  F.Grava(Atributos);
  F.Grava(Atributos);
  std::string Linhas;
  for (Atributos.First(); !Atributos.Eof(); Atributos.Next())
    Linhas += Atributos.FieldByName("Pk").AsString() + ":" + Atributos.FieldByName("FK_AtributosTiposGrade").AsString() +
              ":" + Atributos.FieldByName("Codigo").AsString() + Atributos.FieldByName("DescricaoReduzida").AsString() +
              " ";
  EXPECT_EQ(Linhas, "70:1: 81:3:6G ");

  // A new attribute: the type's next code, saved at once, listed unmarked.
  Janelas.QuandoAbrir([](TCustomForm& Novo) {
    auto* Codigo = Driver::Procura<TKvDbEditNum>(Novo, "DBEDCodigo");
    ASSERT_NE(Codigo, nullptr);
    EXPECT_EQ(Codigo->Field()->AsInteger(), 8);
    Codigo->Field()->DataSet().FieldByName("Descricao").SetAsString("Extra Grande");
    Driver::Procura<TWinControl>(Novo, "DBEDDescricaoReduzida")->OnEnter(nullptr);
    Driver::Procura<TButton>(Novo, "BtnConfirma")->Click();
  });
  F.BtnNovo->Click();
  EXPECT_EQ(Sessao.Valor("select PK || ':' || CODIGO || ':' || DESCRICAO || ':' || DESCRICAOREDUZIDA"
                         " from ATRIBUTOSTIPOSGRADE where CODIGO = 8"),
            "31:8:Extra Grande:Extra Gran");
  ASSERT_TRUE(F.cdsAtributos.Locate("Codigo", {TValor::Inteiro32(8)}, 0));
  EXPECT_NE(F.cdsAtributos.FieldByName("CalcMarcado").AsString(), "X");
}

}  // namespace
