// The contract register over a real database, driven through its controls:
// a new contract's defaults, a contract with two items whose original values
// are their single type-1 history rows, the due day and item start refused
// with their texts, the code unique within the company, the occurrence
// types' rules, a rental object linked once; and an item's value history
// with its manual and implantation rows, its date kept within the term and
// its original row never deleted.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/servicos/CadContratos.h"
#include "forms/servicos/ManHistoricoItemContrato.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

// Customer 50 (ALFA); the products SUPORTE (variant 51) and LOCACAO (52);
// the rental object CAM-01; contract code 7 of company 2.
const std::vector<std::string> CadastroContratos{
    "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (50, 1, 50, 'ALFA', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (50, 1, 'SUPORTE',"
    " 'SUPORTE TECNICO', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (51, 50, 'SUPORTE',"
    " 'SUPORTE TECNICO', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (52, 50, 'LOCACAO',"
    " 'LOCACAO DE EQUIPAMENTO', 'S')",
    "insert into OBJETOSLOCACAO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, ATIVO) values (30, 1, 'CAM-01',"
    " 'CAMINHAO', 'S')",
    "insert into CONTRATOS (PK, FK_EMPRESAS, CODIGO, FK_ENTIDADES, DATAINICIO) values (900, 2, 7, 50, '2024-01-01')",
    "alter sequence G_CONTRATOS restart with 500",
    "alter sequence G_ITENSCONTRATO restart with 600"};

class Contratos : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(CadastroContratos);
    RecarregaConfiguracaoLoja();
  }
  void Abre(int Chave = 0) {
    Tela = std::make_unique<TCadContratos>(nullptr);
    ASSERT_TRUE(Tela->Abre(Chave));
    Tela->Show();
  }
  TWinControl& Controle(const std::string& Nome) { return ControleDoForm(*Tela, Nome); }
  void Clica(const std::string& Botao) { TDriverSemJanela::Clica(Controle(Botao)); }
  void Digita(const char* Nome, const std::string& Texto, const char* Destino) {
    DigitaNoForm(*Tela, Nome, Texto, Destino);
  }
  // The text typed over the control's and Enter pressed, which checks it before the focus moves on.
  static void DigitaEnter(TCustomForm& F, const char* Nome, const std::string& Texto) {
    TWinControl& C = ControleDoForm(F, Nome);
    F.FocusControl(&C);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(&C)) Edit->SelectAll();
    TDriverSemJanela::Digita(Texto);
    TDriverSemJanela::Pressiona(Teclas::VK_RETURN);
  }
  void Aba(const char* Nome) {
    auto* Pagina = dynamic_cast<TTabSheet*>(Tela->FindComponent(Nome));
    ASSERT_NE(Pagina, nullptr) << Nome;
    Pagina->PageControl()->SetActivePage(Pagina);
  }
  // A new contract of customer 50 from 01/01/2025, due on the 10th.
  void Novo() {
    Clica("BtnInclue");
    Digita("DBLCBCliente", "50", "DBEDDescricao");
    Digita("DBEDDescricao", "MANUTENCAO", "DBEDInicio");
    Digita("DBEDInicio", "01/01/2025", "DBEDTermino");
    Digita("DBENDiaVencimento", "10", "DBEDTermino");
  }
  // An item of the product at the value, starting at the contract's start.
  void Item(const char* Produto, const char* Quantidade, const char* Valor) {
    Aba("TabItens");
    Clica("BtnInclueItens");
    Digita("DbLCBProduto", Produto, "DBENQuantidade");
    Digita("DBENQuantidade", Quantidade, "DBENValorOriginal");
    Digita("DBENValorOriginal", Valor, "DBEDDataInicialItem");
    Digita("DBEDDataInicialItem", "01/01/2025", "DBENQuantidade");
    Clica("BtnGravaItens");
    if (Tela->Itens().State() == TDataSetState::dsInsert) Clica("BtnCancelaItens");
  }
  std::vector<std::string> Desde(size_t Antes) const {
    const auto T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TCadContratos> Tela;
};

// The store leaves the billing form and reference month empty: "N" and "A";
// monthly billing, yearly readjustment, payment type 6, today's start.
TEST_F(Contratos, PadroesDeUmContratoNovo) {
  Abre();
  Clica("BtnInclue");
  TKvClientDataSet& C = Tela->DataSet();
  EXPECT_EQ(C.FieldByName("FORMACOBRANCA").AsString(), "N");
  EXPECT_EQ(C.FieldByName("MESREFERENCIACOBRANCA").AsString(), "A");
  EXPECT_EQ(C.FieldByName("QTDEMESESCOBRANCA").AsInteger(), 1);
  EXPECT_EQ(C.FieldByName("QTDEMESESREAJUSTE").AsInteger(), 12);
  EXPECT_EQ(C.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger(), 6);
  EXPECT_EQ(C.FieldByName("DATAINICIO").AsDateTime(), Date());
  EXPECT_EQ(C.FieldByName("FK_EMPRESAS").AsInteger(), 1);
}

// Two items of one product, each with its one type-1 row of its value and
// start; a changed original value rewrites that row, an unchanged one
// writes nothing new.
TEST_F(Contratos, ContratoComDoisItensEValoresOriginais) {
  Abre();
  Novo();
  Item("SUPORTE", "2", "1000");
  Item("SUPORTE", "1", "10,10");
  ASSERT_EQ(Tela->Itens().RecordCount(), 2);
  Tela->Itens().First();
  EXPECT_EQ(Tela->Itens().FieldByName("CalcValorTotalItem").DisplayText(), "2.000,00");
  EXPECT_EQ(Tela->Itens().FieldByName("DESCRICAO").AsString(), "SUPORTE TECNICO");
  Clica("BtnGrava");
  if (Tela->DataSet().State() == TDataSetState::dsInsert) Clica("BtnCancela");
  EXPECT_EQ(Sessao.Linhas("select I.QUANTIDADE, H.FK_TIPOHISTITEMCONTRATO, H.DATA, H.VALOR, I.REAJUSTA"
                          " from ITENSCONTRATO I join HISTORICOITEMCONTRATO H on H.FK_ITENSCONTRATO = I.PK"
                          " order by I.PK"),
            (TLinhas{{"2.000000", "1", "01/01/2025", "1000.00", "S"}, {"1.000000", "1", "01/01/2025", "10.10", "S"}}));
  EXPECT_EQ(Sessao.Valor("select count(*) from CONTRATOS where FK_EMPRESAS = 1 and FK_ENTIDADES = 50"
                         " and DIAVENCIMENTO = 10 and DESCRICAO = 'MANUTENCAO'"),
            "1");
  Tela->Barra().LocalizaPk(std::stoi(Sessao.Valor("select PK from CONTRATOS where FK_EMPRESAS = 1")));
  Clica("BtnAltera");
  Aba("TabItens");
  ASSERT_TRUE(Tela->Itens().Locate("VALORORIGINAL", {Tela->Itens().FieldByName("VALORORIGINAL").Value()}, {}));
  Clica("BtnAlteraItens");
  Digita("DBENValorOriginal", "1200", "DBENQuantidade");
  Clica("BtnGravaItens");
  // The other item's start left: its row moves to the new date.
  Tela->Itens().Next();
  Clica("BtnAlteraItens");
  Digita("DBEDDataInicialItem", "15/01/2025", "DBENQuantidade");
  Clica("BtnGravaItens");
  Clica("BtnGrava");
  EXPECT_EQ(Sessao.Linhas("select H.VALOR, H.DATA from HISTORICOITEMCONTRATO H order by H.FK_ITENSCONTRATO, H.PK"),
            (TLinhas{{"1200.00", "01/01/2025"}, {"10.10", "15/01/2025"}}));
}

// 31 passes, 32 is refused; an item before the contract's start is refused.
TEST_F(Contratos, DiaDeVencimentoEInicioDoItem) {
  Abre();
  Novo();
  const size_t Antes = Roteiro.Textos().size();
  DigitaEnter(*Tela, "DBENDiaVencimento", "32");
  DigitaEnter(*Tela, "DBENDiaVencimento", "31");
  Aba("TabItens");
  Clica("BtnInclueItens");
  Digita("DbLCBProduto", "SUPORTE", "DBENQuantidade");
  DigitaEnter(*Tela, "DBEDDataInicialItem", "31/12/2024");
  DigitaEnter(*Tela, "DBEDDataInicialItem", "01/01/2025");
  EXPECT_EQ(Desde(Antes), (std::vector<std::string>{
                              "Dia de Vencimento inválido.",
                              "Data Inicial do Item não pode ser inferior à Data Inicial do Contrato."}));
  EXPECT_EQ(Tela->DataSet().FieldByName("DIAVENCIMENTO").AsInteger(), 31);
}

// The code of another contract of the company is refused; another
// company's, and the contract's own on change, are accepted.
TEST_F(Contratos, CodigoUnicoNaEmpresa) {
  Sessao.Executa({"insert into CONTRATOS (PK, FK_EMPRESAS, CODIGO, FK_ENTIDADES, DATAINICIO, DIAVENCIMENTO,"
                  " FK_TIPOPAGAMENTORECEBIMENTO, FORMACOBRANCA, MESREFERENCIACOBRANCA, QTDEMESESCOBRANCA,"
                  " QTDEMESESREAJUSTE) values (10, 1, 3, 50, '2024-01-01', 5, 6, 'N', 'A', 1, 12)"});
  Abre(10);
  Novo();
  DigitaNoForm(*Tela, "DBENCodigo", "3", "DBEDDescricao");
  const size_t Antes = Roteiro.Textos().size();
  Clica("BtnGrava");
  EXPECT_EQ(Desde(Antes), std::vector<std::string>{"Código já existe"});
  EXPECT_EQ(Sessao.Valor("select count(*) from CONTRATOS where FK_EMPRESAS = 1"), "1");
  DigitaNoForm(*Tela, "DBENCodigo", "7", "DBEDDescricao");
  Clica("BtnGrava");
  EXPECT_EQ(Desde(Antes).size(), 1u);
  EXPECT_EQ(Sessao.Valor("select count(*) from CONTRATOS where FK_EMPRESAS = 1 and CODIGO = 7"), "1");
  // The contract's own code on change.
  if (Tela->DataSet().State() == TDataSetState::dsInsert) {
    Roteiro.Responde("Sim");
    Clica("BtnCancela");
  }
  Tela->Barra().LocalizaPk(10);
  Clica("BtnAltera");
  Digita("DBEDDescricao", "RENOVADO", "DBEDInicio");
  Clica("BtnGrava");
  EXPECT_EQ(Desde(Antes), (std::vector<std::string>{"Código já existe", "Deseja Cancelar a Operação ?"}));
  EXPECT_EQ(Sessao.Valor("select DESCRICAO from CONTRATOS where PK = 10"), "RENOVADO");
}

// Type 2 takes no end month, type 3 alone its discounts; the months typed
// run from the first day of the first to the last of the last; the saved
// occurrence is keyed by the database with the user who entered it.
TEST_F(Contratos, OcorrenciasPorTipo) {
  Abre();
  Novo();
  Item("SUPORTE", "1", "100");
  Aba("TabItens");
  Clica("BtnAlteraItens");
  Aba("TabOcorrencias");
  Clica("BtnInclueOcorrencias");
  Digita("DBLCBOcorrencia", "2", "DBEDInicioOcorrencia");
  EXPECT_FALSE(Controle("DBEDTerminoOcorrencia").Enabled());
  EXPECT_FALSE(Controle("DBENPercentualDesconto").Enabled());
  Digita("DBLCBOcorrencia", "3", "DBEDInicioOcorrencia");
  EXPECT_TRUE(Controle("DBEDTerminoOcorrencia").Enabled());
  EXPECT_TRUE(Controle("DBENPercentualDesconto").Enabled());
  Digita("DBENPercentualDesconto", "10", "DBEDInicioOcorrencia");
  Digita("DBEDInicioOcorrencia", "062025", "DBEDTerminoOcorrencia");
  Digita("DBEDTerminoOcorrencia", "022026", "DBENPercentualDesconto");
  Clica("BtnGravaOcorrencias");
  if (Tela->Ocorrencias().State() == TDataSetState::dsInsert) Clica("BtnCancelaOcorrencias");
  Clica("BtnGravaItens");
  Clica("BtnGrava");
  EXPECT_EQ(Sessao.Linhas("select FK_TIPOOCOCRRENCIAITENSCONTRATO, PERCENTUALDESCONTO, FK_USUARIOS,"
                          " PK is not null, DATAINICIO, DATATERMINO from OCORRENCIASITEMCONTRATO"),
            (TLinhas{{"3", "10.00", "1", "True", "01/06/2025", "28/02/2026"}}));
}

// A rental object is linked once; its code and description are copied.
TEST_F(Contratos, ObjetoLigadoUmaVez) {
  Abre();
  Novo();
  Aba("TabObjetos");
  Clica("BtnInclueObjetos");
  Digita("DBLCBObjeto", "CAM-01", "DBLCBObjeto");
  Clica("BtnGravaObjetos");
  if (Tela->Objetos().State() == TDataSetState::dsInsert) Clica("BtnCancelaObjetos");
  EXPECT_EQ(Tela->Objetos().FieldByName("CODIGOOBJETO").AsString(), "CAM-01");
  Clica("BtnInclueObjetos");
  Digita("DBLCBObjeto", "CAM-01", "DBLCBObjeto");
  const size_t Antes = Roteiro.Textos().size();
  Clica("BtnGravaObjetos");
  EXPECT_EQ(Desde(Antes), std::vector<std::string>{"Código repetido !!!"});
}

// The first day of the month before today's, and the same day a year before it.
TDateTime MesAnteriorContrato(int AnosAntes) {
  const TDataDecomposta Hoje = DecodeDate(Date());
  const int Ano = Hoje.Mes == 1 ? Hoje.Ano - 1 : Hoje.Ano;
  const int Mes = Hoje.Mes == 1 ? 12 : Hoje.Mes - 1;
  return EncodeDate(Ano - AnosAntes, Mes, 1);
}

std::string DataContratoTeste(TDateTime Data) { return FormatDateTime("dd/mm/yyyy", Data); }

class HistoricoContrato : public Contratos {
protected:
  // Contract 20 started on the first day of last month a year ago, with a
  // 12-month period, ending 31/12/2099; item 21 set up at 100,00. Its latest
  // anniversary is the first day of last month.
  void SetUp() override {
    Contratos::SetUp();
    const std::string Inicio = FormatDateTime("yyyy-mm-dd", MesAnteriorContrato(1));
    Sessao.Executa({"insert into CONTRATOS (PK, FK_EMPRESAS, CODIGO, FK_ENTIDADES, DATAINICIO, DATATERMINO,"
                    " QTDEMESESREAJUSTE) values (20, 1, 1, 50, '" + Inicio + "', '2099-12-31', 12)",
                    "insert into ITENSCONTRATO (PK, FK_CONTRATOS, FK_GRADEPRODUTO, DESCRICAO, QUANTIDADE, REAJUSTA)"
                    " values (21, 20, 51, 'SUPORTE', 1, 'S')",
                    "insert into HISTORICOITEMCONTRATO (FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, DATA, VALOR)"
                    " values (21, 1, '" + Inicio + "', 100)"});
    Historico = std::make_unique<TManHistoricoItemContrato>(nullptr, 21, 12, MesAnteriorContrato(1),
                                                            EncodeDate(2099, 12, 31));
    ASSERT_TRUE(Historico->Abre(0));
    Historico->Show();
  }
  void ClicaH(const std::string& Nome) { TDriverSemJanela::Clica(ControleDoForm(*Historico, Nome)); }
  TLinhas Linhas() {
    return Sessao.Linhas("select FK_TIPOHISTITEMCONTRATO, VALOR, FK_USUARIOS from HISTORICOITEMCONTRATO"
                         " where FK_ITENSCONTRATO = 21 order by PK");
  }
  std::unique_ptr<TManHistoricoItemContrato> Historico;
};

// A manual row dated today; the implantation row on the latest anniversary,
// once; a date out of the term refused and both bounds accepted; the
// original row kept, the others deleted.
TEST_F(HistoricoContrato, ManualImplantacaoDatasEExclusao) {
  ClicaH("BtnInclue");
  EXPECT_EQ(Historico->DataSet().FieldByName("DATA").AsDateTime(), Date());
  EXPECT_EQ(Historico->DataSet().FieldByName("DESCRICAOTIPOHISTORICO").AsString(), "Manual");
  const size_t Antes = Roteiro.Textos().size();
  DigitaEnter(*Historico, "DBEDData", DataContratoTeste(MesAnteriorContrato(1) - 1));
  DigitaEnter(*Historico, "DBEDData", "01/01/2100");
  DigitaEnter(*Historico, "DBEDData", "31/12/2099");
  DigitaEnter(*Historico, "DBEDData", DataContratoTeste(MesAnteriorContrato(1)));
  EXPECT_EQ(Desde(Antes),
            (std::vector<std::string>{"Data fora do período do contrato.", "Data fora do período do contrato."}));
  DigitaNoForm(*Historico, "DBENValor", "110", "DBEDObservacao");
  ClicaH("BtnGrava");
  EXPECT_EQ(Linhas(), (TLinhas{{"1", "100.00", "null"}, {"2", "110.00", "1"}}));
  // The save starts the next insert.
  EXPECT_EQ(Historico->DataSet().State(), TDataSetState::dsInsert);
  EXPECT_FALSE(ControleDoForm(*Historico, "BtnInclueReajusteImplantacao").Enabled());
  ClicaH("BtnCancela");
  ASSERT_TRUE(ControleDoForm(*Historico, "BtnInclueReajusteImplantacao").Enabled());
  ClicaH("BtnInclueReajusteImplantacao");
  EXPECT_EQ(Historico->DataSet().FieldByName("DATA").AsDateTime(), MesAnteriorContrato(0));
  EXPECT_EQ(Historico->DataSet().FieldByName("DESCRICAOTIPOHISTORICO").AsString(), "Reajuste-Implantação");
  DigitaNoForm(*Historico, "DBENValor", "120", "DBEDObservacao");
  ClicaH("BtnGrava");
  ClicaH("BtnCancela");
  EXPECT_EQ(Linhas().size(), 3u);
  EXPECT_FALSE(ControleDoForm(*Historico, "BtnInclueReajusteImplantacao").Enabled());
  ASSERT_TRUE(Historico->DataSet().Locate("FK_TIPOHISTITEMCONTRATO", {I(1)}, {}));
  const size_t AntesExclusao = Roteiro.Textos().size();
  ClicaH("BtnExclue");
  EXPECT_EQ(Desde(AntesExclusao), std::vector<std::string>{"O histórico de Valor Original não pode ser eliminado."});
  ASSERT_TRUE(Historico->DataSet().Locate("FK_TIPOHISTITEMCONTRATO", {I(4)}, {}));
  Roteiro.Responde("Sim");
  ClicaH("BtnExclue");
  EXPECT_EQ(Linhas(), (TLinhas{{"1", "100.00", "null"}, {"2", "110.00", "1"}}));
  EXPECT_TRUE(ControleDoForm(*Historico, "BtnInclueReajusteImplantacao").Enabled());
}

// A contract that started less than a period ago has no implantation row.
TEST_F(HistoricoContrato, SemPeriodoMinimo) {
  Historico = std::make_unique<TManHistoricoItemContrato>(nullptr, 21, 12, Date() - 10, EncodeDate(2099, 12, 31));
  ASSERT_TRUE(Historico->Abre(0));
  Historico->Show();
  ClicaH("BtnInclueReajusteImplantacao");
  EXPECT_EQ(Roteiro.Textos().back(), "Ainda não há periodo mínimo para reajuste");
  EXPECT_FALSE(Historico->DataSet().EmEdicao());
}

}  // namespace
