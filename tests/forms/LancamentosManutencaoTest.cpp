// The technical analysis of a maintenance quotation and the execution of a
// maintenance order over a real database, driven by their radio group, date
// edits, keys and buttons: the history rows each situation writes and
// removes with their dates, the date refusals, the items and totals, the
// report, and the lots checked per item only while the maintenance runs; the
// analysis and the execution also through a real server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibRadioGroup.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/servicos/ExecucaoServicoManutencao.h"
#include "forms/servicos/LancaAnaliseTecnicaOrcManut.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverLancamentos = TDriverSemJanela;

// Customer 8, the labour "MO" (a service), the part "L01" under lot control
// with lot A in the outgoing stock 901, and the drill "FUR" under repair;
// every item value typed, quantities at three decimals.
const std::vector<std::string> CadastroLancamentosManut{
    "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDEENTRADA, CASASDECIMAISQTDESAIDA,"
    " CASASDECIMAISVALORES, LANCARPRODUTOREPETIDONOTAPEDIDO, EDITAQUANTIDADEITEM, EDITAUNIDADEITEM,"
    " EDITAVALORUNITARIOITEM) values (1, 1, 3, 3, 2, 'N', 'S', 'S', 'S') matching (FK_EMPRESAS)",
    "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO, FK_TIPOESTOQUE)"
    " values (901, 1, 1, 91, 'OFICINA', 1)",
    "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO) values (912, 1, 12, 'SAIDA', 'S', 901, 'S')",
    "update or insert into CONFIGURACAOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUESAIDA) values (1, 1, 912)"
    " matching (FK_EMPRESAS)",
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE, FK_SITUACAO, FK_TIPOBLOQUEIO)"
    " values (8, 1, 8, 'OFICINA CLIENTE', 'S', 1, 1)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, FK_UNIDADESAIDA) values (21, 1, 'MO', 'MAO DE OBRA', 'S', 'N', 10, 5, 5)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (31, 21, 'MO', 'MAO DE OBRA', 'MAO DE OBRA', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, FK_UNIDADESAIDA, CONTROLALOTEPRODUTO) values (22, 1, 'L01', 'COM LOTE', 'S', 'S', 1, 5, 5, 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (34, 22, 'L01', 'COM LOTE', 'COM LOTE', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, FK_UNIDADESAIDA) values (24, 1, 'FUR', 'FURADEIRA', 'S', 'S', 1, 5, 5)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (36, 24, 'FUR', 'FURADEIRA 650W', 'FURADEIRA 650W', 'S')",
    "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (41, 1, 34, 'A')",
    "insert into MOVTOLOTEPRODUTO (PK, FK_ESTOQUE, FK_LOTEPRODUTO, ENTRADASAIDA, QUANTIDADE, ORDEMLANCAMENTO)"
    " values (49, 901, 41, 'E', 10, 1)",
    // Quotation 60 (code 3 of 2026-02-10) with a 10 % discount, only open.
    "insert into ORCAMENTOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA, VALORTOTAL, VALORDESCONTO, VALORLIQUIDO,"
    " PERCENTUALDESCONTO, QUANTIDADEDIASENTREGA) values (60, 1, 3, '2026-02-10', 0, 0, 0, 10, 0)",
    "insert into PRODUTOSEMMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, FK_ENTIDADES, FK_GRADEPRODUTO, DESCRICAOPRODUTO,"
    " GARANTIA) values (80, 60, 8, 36, 'FURADEIRA 650W', 'N')",
    "insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, FK_SITUACAOORCAMENTOMANUTENCAO, DATA)"
    " values (60, 1, '2026-02-10')",
    // Order 70 (code 15 of 2026-03-02) under maintenance since 2026-03-03, its
    // item 201 of 2.0004 L01 on a lot row of 2.0001.
    "insert into PEDIDOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA, VALORTOTAL, VALORDESCONTO, VALORLIQUIDO)"
    " values (70, 1, 15, '2026-03-02', 10, 0, 10)",
    "insert into PRODUTOSEMMANUTENCAO (PK, FK_PEDIDOMANUTENCAO, FK_ENTIDADES, FK_GRADEPRODUTO, DESCRICAOPRODUTO,"
    " GARANTIA) values (81, 70, 8, 36, 'FURADEIRA 650W', 'N')",
    "insert into HISTORICOPEDIDOMANUTENCAO (FK_PEDIDOMANUTENCAO, FK_SITUACAOPEDIDOMANUTENCAO, DATA)"
    " values (70, 1, '2026-03-02')",
    "insert into HISTORICOPEDIDOMANUTENCAO (FK_PEDIDOMANUTENCAO, FK_SITUACAOPEDIDOMANUTENCAO, DATA)"
    " values (70, 2, '2026-03-03')",
    "insert into ITENSPEDIDOMANUTENCAO (PK, FK_PEDIDOMANUTENCAO, CODIGOITEM, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA,"
    " QUANTIDADE, VALORUNITARIO, VALORTOTAL) values (201, 70, 1, 34, 5, 2.0004, 5, 10)",
    "insert into MOVTOLOTEPRODUTO (PK, FK_LOTEPRODUTO, FK_ITENSPEDIDOMANUTENCAO, FK_ESTOQUE, QUANTIDADE,"
    " ENTRADASAIDA, ORDEMLANCAMENTO) values (51, 41, 201, 901, 2.0001, 'S', 1)",
    "alter sequence G_ITENSPEDIDOMANUTENCAO restart with 600"};

std::string DataLancamentoManut(TDateTime Data) { return FormatDateTime("dd/mm/yy", Data); }

class LancamentosManutencao : public ::testing::Test {
protected:
  explicit LancamentosManutencao(TTransporte Transporte = TTransporte::Padrao) : Sessao("ADMINISTRADOR", Transporte) {}
  void SetUp() override {
    Sessao.Executa(CadastroLancamentosManut);
    RecarregaConfiguracaoLoja();
  }
  void AbreAnalise() {
    auto* T = new TLancaAnaliseTecnicaOrcManut(nullptr);
    Tela.reset(T);
    ASSERT_TRUE(TLancamentoManutencao::AbreDocumento(*T, 60));
    Lancamento = &T->Lancamento;
    Tela->Show();
  }
  void AbreExecucao() {
    auto* T = new TExecucaoServicoManutencao(nullptr);
    Tela.reset(T);
    ASSERT_TRUE(TLancamentoManutencao::AbreDocumento(*T, 70));
    Lancamento = &T->Lancamento;
    Tela->Show();
  }
  TWinControl& Controle(const std::string& Nome) { return ControleDoForm(*Tela, Nome); }
  void Clica(const std::string& Botao) { DriverLancamentos::Clica(Controle(Botao)); }
  // The choice's button clicked.
  void Escolhe(const std::string& Caption) {
    auto& G = dynamic_cast<TKvRadioGroup&>(Controle("RGSituacao"));
    for (int I = 0; I < G.ContaBotoes(); ++I)
      if (G.Items()[static_cast<size_t>(I)] == Caption) return DriverLancamentos::Clica(*G.Botao(I));
    ADD_FAILURE() << Caption;
  }
  std::string Data(const char* Edit) { return dynamic_cast<TKvEditDate&>(Controle(Edit)).Text(); }
  bool Aberto(const char* Edit) { return Controle(Edit).Enabled(); }
  void Aba(const char* Nome) {
    auto* Pagina = dynamic_cast<TTabSheet*>(Tela->FindComponent(Nome));
    ASSERT_NE(Pagina, nullptr) << Nome;
    Pagina->PageControl()->SetActivePage(Pagina);
  }
  std::vector<std::string> Desde(size_t Antes) const {
    const auto T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }
  std::string HistoricoOrcamento() {
    return Sessao.Valor(
        "select list(FK_SITUACAOORCAMENTOMANUTENCAO || ' ' || DATA, ';') from (select * from"
        " HISTORICOORCAMENTOMANUTENCAO where FK_ORCAMENTOMANUTENCAO = 60 order by FK_SITUACAOORCAMENTOMANUTENCAO)");
  }
  std::string HistoricoPedido() {
    return Sessao.Valor(
        "select list(FK_SITUACAOPEDIDOMANUTENCAO || ' ' || DATA, ';') from (select * from"
        " HISTORICOPEDIDOMANUTENCAO where FK_PEDIDOMANUTENCAO = 70 order by FK_SITUACAOPEDIDOMANUTENCAO)");
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TCadManutencao> Tela;
  TLancamentoManutencao* Lancamento = nullptr;
};

// A quotation only open opens in diagnosis from the later of today and its
// date; another date or a choice closes and clears the dates as they belong.
TEST_F(LancamentosManutencao, AnaliseAbreEmDiagnosticoNaDataMaisTarde) {
  const TDateTime Hoje = Date();
  const struct {
    std::string Emissao;
    std::string Inicio;
  } Casos[] = {{"2026-02-10", DataLancamentoManut(Hoje)},
               {FormatDateTime("yyyy-mm-dd", Hoje + 30), DataLancamentoManut(Hoje + 30)}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Emissao);
    Sessao.Executa({"update ORCAMENTOMANUTENCAO set DATA = '" + C.Emissao + "' where PK = 60"});
    AbreAnalise();
    EXPECT_EQ(Lancamento->Situacao(), 2);
    EXPECT_EQ(Data("EDEmDiagnostico"), C.Inicio);
    EXPECT_TRUE(Aberto("EDEmDiagnostico"));
    EXPECT_FALSE(Aberto("EDDataConclusao"));
    EXPECT_EQ(Data("EDDataConclusao"), "  /  /  ");
    Escolhe("Diagnostico Concluido");
    EXPECT_FALSE(Aberto("EDEmDiagnostico"));
    EXPECT_TRUE(Aberto("EDDataConclusao"));
    EXPECT_EQ(Data("EDEmDiagnostico"), C.Inicio);
    EXPECT_EQ(Data("EDDataConclusao"), DataLancamentoManut(Hoje));
    Escolhe("Em Aberto");
    EXPECT_EQ(Data("EDEmDiagnostico"), "  /  /  ");
    EXPECT_EQ(Data("EDDataConclusao"), "  /  /  ");
    Roteiro.Responde("Sim");
    Clica("BtnCancelaLancamento");
    EXPECT_EQ(Tela->ModalResult(), mrCancel);
  }
  EXPECT_EQ(HistoricoOrcamento(), "1 2026-02-10");
}

// "Diagnostico Concluido" on a quotation that never had status 2 writes both
// rows with their dates, the report and the delivery days; a conclusion
// before the start or a start before the emission is refused first.
TEST_F(LancamentosManutencao, AnaliseConcluidaEscreveAsDuasLinhas) {
  AbreAnalise();
  size_t Antes = Roteiro.Textos().size();
  DigitaNoForm(*Tela, "EDEmDiagnostico", "09/02/26", "EDEmDiagnostico");
  DriverLancamentos::Pressiona(Teclas::VK_TAB);
  EXPECT_EQ(Desde(Antes),
            (std::vector<std::string>{
                "A Data de Inicio do Diagnostico não pode ser inferior a Data de Emissão do Orçamento."}));
  DigitaNoForm(*Tela, "EDEmDiagnostico", "11/02/26", "EDEmDiagnostico");
  Escolhe("Diagnostico Concluido");
  Antes = Roteiro.Textos().size();
  DigitaNoForm(*Tela, "EDDataConclusao", "10/02/26", "EDDataConclusao");
  DriverLancamentos::Pressiona(Teclas::VK_TAB);
  EXPECT_EQ(Desde(Antes),
            (std::vector<std::string>{
                "A Data de Conclusão do Diagnostico não pode ser inferior a Data de Inicio do Diagnostico."}));
  Clica("BtnConfirma");
  EXPECT_NE(Tela->ModalResult(), mrOk);
  EXPECT_EQ(HistoricoOrcamento(), "1 2026-02-10");
  DigitaNoForm(*Tela, "EDDataConclusao", "12/02/26", "EDDataConclusao");
  Aba("TabLaudoTecnico");
  DigitaNoForm(*Tela, "DbENQuantidadeDiasEntrega", "7", "DbMMLaudoTecnico");
  DigitaNoForm(*Tela, "DbMMLaudoTecnico", "ESCOVAS GASTAS", "DbMMLaudoTecnico");
  Clica("BtnConfirma");
  EXPECT_EQ(Tela->ModalResult(), mrOk);
  EXPECT_EQ(HistoricoOrcamento(), "1 2026-02-10;2 2026-02-11;3 2026-02-12");
  EXPECT_EQ(Sessao.Valor("select QUANTIDADEDIASENTREGA from ORCAMENTOMANUTENCAO where PK = 60"), "7");
  EXPECT_EQ(Sessao.Valor("select LAUDOTECNICO from PRODUTOSEMMANUTENCAO where PK = 80"), "ESCOVAS GASTAS");
  EXPECT_EQ(Sessao.Valor("select FK_STATUS from P_STATUSATUALORCAMENTOMANUT(60)"), "3");
}

// A diagnosed quotation opens concluded with both dates; "Em Aberto"
// removes both rows; "Em Diagnostico" removes only the conclusion's.
TEST_F(LancamentosManutencao, AnaliseVoltaApagaAsLinhas) {
  const struct {
    const char* Escolha;
    const char* Historico;
  } Casos[] = {{"Em Aberto", "1 2026-02-10"}, {"Em Diagnostico", "1 2026-02-10;2 2026-02-11"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Escolha);
    Sessao.Executa({"delete from HISTORICOORCAMENTOMANUTENCAO where FK_SITUACAOORCAMENTOMANUTENCAO > 1",
                    "insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, FK_SITUACAOORCAMENTOMANUTENCAO,"
                    " DATA) values (60, 2, '2026-02-11')",
                    "insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, FK_SITUACAOORCAMENTOMANUTENCAO,"
                    " DATA) values (60, 3, '2026-02-12')"});
    AbreAnalise();
    EXPECT_EQ(Lancamento->Situacao(), 3);
    EXPECT_EQ(Data("EDEmDiagnostico"), "11/02/26");
    EXPECT_EQ(Data("EDDataConclusao"), "12/02/26");
    Escolhe(C.Escolha);
    Clica("BtnConfirma");
    EXPECT_EQ(Tela->ModalResult(), mrOk);
    EXPECT_EQ(HistoricoOrcamento(), C.Historico);
  }
}

// Items typed by keys: 3 x 33.33 = 99.99 and a service of 1 x 50.00 total
// 149.99; the 10 % discount is 14.999, so 15.00, and 134.99 is to pay, all
// saved with the quotation.
TEST_F(LancamentosManutencao, AnaliseItensRecalculamOTotalEOLiquido) {
  AbreAnalise();
  Aba("TabItensEmpregados");
  for (const auto& [Produto, Quantidade, Valor] : {std::tuple{"L01", "3", "33,33"}, std::tuple{"MO", "1", "50"}}) {
    Clica("BtnInclueItens");
    DigitaNoForm(*Tela, "DBLCBProduto", Produto, "DbENQuantidade");
    DigitaNoForm(*Tela, "DbENQuantidade", Quantidade, "DbENValorUnitario");
    DigitaNoForm(*Tela, "DbENValorUnitario", Valor, "DbLCBUnidadeMedida");
    Clica("BtnGravaItens");
    if (Tela->Itens().State() == TDataSetState::dsInsert) Clica("BtnCancelaItens");
  }
  Clica("BtnConfirma");
  EXPECT_EQ(Tela->ModalResult(), mrOk);
  EXPECT_EQ(Sessao.Valor("select VALORTOTAL || ' ' || VALORDESCONTO || ' ' || VALORLIQUIDO from ORCAMENTOMANUTENCAO"
                         " where PK = 60"),
            "149.99 15.00 134.99");
  EXPECT_EQ(Sessao.Linhas("select I.CODIGOITEM, G.CODIGOPRODUTO, I.QUANTIDADE, I.VALORTOTAL from"
                          " ITENSORCAMENTOMANUTENCAO I join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTO"
                          " order by I.CODIGOITEM"),
            (TLinhas{{"1", "L01", "3.000000", "99.99"}, {"2", "MO", "1.000000", "50.00"}}));
}

// Opened by its routine, the form confirmed closes with its result: the
// routine returns with the rows written.
TEST_F(LancamentosManutencao, RotinaConfirmadaFechaComOResultado) {
  int Resultado = -1;
  Janelas.QuandoAbrir([&Resultado](TCustomForm& F) {
    auto& G = dynamic_cast<TKvRadioGroup&>(ControleDoForm(F, "RGSituacao"));
    DriverLancamentos::Clica(*G.Botao(0));
    DriverLancamentos::Clica(ControleDoForm(F, "BtnConfirma"));
    Resultado = F.ModalResult();
  });
  Sessao.Executa(
      {"insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, FK_SITUACAOORCAMENTOMANUTENCAO,"
       " DATA) values (60, 2, '2026-02-11')"});
  AbreLancaAnaliseTecnicaOrcManut(nullptr, 60);
  EXPECT_EQ(Resultado, mrOk);
  EXPECT_EQ(HistoricoOrcamento(), "1 2026-02-10");
}

// A history row the database refuses (a check on status 3) rolls the whole
// confirmation back: neither the rows nor the report nor the delivery days
// are kept, and the form stays open with the refusal shown.
TEST_F(LancamentosManutencao, AnaliseRecusadaNaoGravaNada) {
  Sessao.Executa(
      {"alter table HISTORICOORCAMENTOMANUTENCAO add constraint CK_RECUSA_CONCLUSAO check"
       " (FK_SITUACAOORCAMENTOMANUTENCAO < 3)"});
  AbreAnalise();
  DigitaNoForm(*Tela, "EDEmDiagnostico", "11/02/26", "EDEmDiagnostico");
  Escolhe("Diagnostico Concluido");
  Aba("TabLaudoTecnico");
  DigitaNoForm(*Tela, "DbENQuantidadeDiasEntrega", "9", "DbMMLaudoTecnico");
  DigitaNoForm(*Tela, "DbMMLaudoTecnico", "NAO GRAVA", "DbMMLaudoTecnico");
  const size_t Antes = Roteiro.Textos().size();
  Clica("BtnConfirma");
  ASSERT_EQ(Desde(Antes).size(), 1u);
  EXPECT_NE(Desde(Antes)[0].find("CK_RECUSA_CONCLUSAO"), std::string::npos) << Desde(Antes)[0];
  EXPECT_NE(Tela->ModalResult(), mrOk);
  EXPECT_TRUE(Tela->DataSet().EmEdicao());
  EXPECT_EQ(HistoricoOrcamento(), "1 2026-02-10");
  EXPECT_EQ(Sessao.Linhas("select O.QUANTIDADEDIASENTREGA, coalesce(M.LAUDOTECNICO, '-') from ORCAMENTOMANUTENCAO O"
                          " join PRODUTOSEMMANUTENCAO M on M.FK_ORCAMENTOMANUTENCAO = O.PK where O.PK = 60"),
            (TLinhas{{"0", "-"}}));
}

// Where the unit value is not typed, L01 without a price for the station's
// table is refused as the product is left, the focus kept on it; the service
// MO is taken.
TEST_F(LancamentosManutencao, AnaliseRecusaProdutoSemPreco) {
  Sessao.Executa({"update CONFIGURACAOLOJA set EDITAVALORUNITARIOITEM = 'N'"});
  RecarregaConfiguracaoLoja();
  AbreAnalise();
  Aba("TabItensEmpregados");
  Clica("BtnInclueItens");
  auto& Produto = dynamic_cast<TKvDbLookupComboBox&>(Controle("DBLCBProduto"));
  Tela->FocusControl(&Produto);
  Produto.SelecionaTexto();
  const size_t Antes = Roteiro.Textos().size();
  DriverLancamentos::Digita("L01");
  DriverLancamentos::Pressiona(Teclas::VK_TAB);
  EXPECT_EQ(Desde(Antes), (std::vector<std::string>{"Produto L01 sem preço definido para essa Tabela de Preço."}));
  TWinControl* Ativo = Tela->ActiveControl();
  EXPECT_TRUE(Ativo == &Produto || (Ativo && Ativo->Parent() == &Produto));
  // A service is taken without a price looked up, its unit left as it is.
  Produto.SelecionaTexto();
  const size_t AntesServico = Roteiro.Textos().size();
  DriverLancamentos::Digita("MO");
  DriverLancamentos::Pressiona(Teclas::VK_TAB);
  EXPECT_EQ(Desde(AntesServico), std::vector<std::string>{});
  Ativo = Tela->ActiveControl();
  EXPECT_FALSE(Ativo == &Produto || (Ativo && Ativo->Parent() == &Produto));
  EXPECT_EQ(Tela->Itens().FieldByName("FK_TipoProduto").AsInteger(), 10);
  EXPECT_TRUE(Tela->Itens().FieldByName("FK_UnidadeMedida").IsNull());
  EXPECT_TRUE(DecimalManutencao(Tela->Itens().FieldByName("ValorUnitario")).EhZero());
}

// "C&ancela" and Esc ask first: Não keeps the form, Sim closes it with the
// typed report not saved; the header is shown only.
TEST_F(LancamentosManutencao, AnaliseCanceladaNaoGrava) {
  AbreAnalise();
  EXPECT_FALSE(dynamic_cast<TKvDbLookupComboBox&>(Controle("DbLCBCliente")).Edit()->Enabled());
  for (const char* Nome : {"DbEDData", "DbEDDescricaoProduto", "DbENPercentualDesconto"})
    EXPECT_FALSE(Controle(Nome).Enabled()) << Nome;
  Aba("TabLaudoTecnico");
  DigitaNoForm(*Tela, "DbMMLaudoTecnico", "NADA", "DbMMLaudoTecnico");
  Roteiro.Responde("Não");
  const size_t Antes = Roteiro.Textos().size();
  DriverLancamentos::Pressiona(Teclas::VK_ESCAPE);
  EXPECT_EQ(Desde(Antes), (std::vector<std::string>{"Deseja cancelar a operação ?"}));
  EXPECT_NE(Tela->ModalResult(), mrCancel);
  Roteiro.Responde("Sim");
  Clica("BtnCancelaLancamento");
  EXPECT_EQ(Tela->ModalResult(), mrCancel);
  EXPECT_EQ(Sessao.Valor("select coalesce(LAUDOTECNICO, '-') from PRODUTOSEMMANUTENCAO where PK = 80"), "-");
  EXPECT_EQ(HistoricoOrcamento(), "1 2026-02-10");
}

// The order under maintenance opens there with its start. Cancelled, the
// start row stays and row 5 has the cancellation's date, the lots not
// checked; back in maintenance from a conclusion, row 3 goes; a
// cancellation before the emission is refused.
TEST_F(LancamentosManutencao, ExecucaoSituacoesEscrevemOHistorico) {
  Sessao.Executa({"update CONFIGURACAOLOJA set CASASDECIMAISQTDESAIDA = 4"});
  RecarregaConfiguracaoLoja();
  AbreExecucao();
  EXPECT_EQ(Lancamento->Situacao(), 2);
  EXPECT_EQ(Data("EDEmManutencao"), "03/03/26");
  Escolhe("Cancelada");
  EXPECT_TRUE(Aberto("EDCancelamento"));
  EXPECT_EQ(Data("EDCancelamento"), DataLancamentoManut(Date()));
  size_t Antes = Roteiro.Textos().size();
  DigitaNoForm(*Tela, "EDCancelamento", "01/03/26", "EDCancelamento");
  DriverLancamentos::Pressiona(Teclas::VK_TAB);
  EXPECT_EQ(Desde(Antes),
            (std::vector<std::string>{"A Data de Cancelamento não pode ser inferior a Data de Emissão do Pedido."}));
  DigitaNoForm(*Tela, "EDCancelamento", "05/03/26", "EDCancelamento");
  Antes = Roteiro.Textos().size();
  Clica("BtnConfirma");
  EXPECT_EQ(Desde(Antes), std::vector<std::string>{});
  EXPECT_EQ(Tela->ModalResult(), mrOk);
  EXPECT_EQ(HistoricoPedido(), "1 2026-03-02;2 2026-03-03;5 2026-03-05");
  EXPECT_EQ(Sessao.Valor("select FK_STATUS from P_STATUSATUALPEDIDOMANUT(70)"), "5");

  Sessao.Executa({"update CONFIGURACAOLOJA set CASASDECIMAISQTDESAIDA = 3",
                  "delete from HISTORICOPEDIDOMANUTENCAO where FK_SITUACAOPEDIDOMANUTENCAO = 5",
                  "insert into HISTORICOPEDIDOMANUTENCAO (FK_PEDIDOMANUTENCAO, FK_SITUACAOPEDIDOMANUTENCAO, DATA)"
                  " values (70, 3, '2026-03-06')"});
  RecarregaConfiguracaoLoja();
  AbreExecucao();
  EXPECT_EQ(Lancamento->Situacao(), 3);
  EXPECT_EQ(Data("EDDataConclusao"), "06/03/26");
  Escolhe("Em Manutenção");
  EXPECT_EQ(Data("EDDataConclusao"), "  /  /  ");
  Clica("BtnConfirma");
  EXPECT_EQ(Tela->ModalResult(), mrOk);
  EXPECT_EQ(HistoricoPedido(), "1 2026-03-02;2 2026-03-03");
}

// Lots of 2.0001 for an item of 2.0004 pass at three decimals but not at
// four, where the confirmation stops with nothing written, a service after
// it changing nothing; lots of 0.333 and
// 0.667 for an item of 1 pass at two (back in maintenance, the conclusion
// removed); "Em Aberto" checks no lot and removes the start.
TEST_F(LancamentosManutencao, ExecucaoConfereLotesDeCadaItem) {
  // A service without lots as the last item: each item's own product decides.
  const std::string ServicoPorUltimo =
      "insert into ITENSPEDIDOMANUTENCAO (PK, FK_PEDIDOMANUTENCAO, CODIGOITEM, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA,"
      " QUANTIDADE, VALORUNITARIO, VALORTOTAL) values (202, 70, 2, 31, 5, 1, 40, 40)";
  const std::vector<std::string> UmEmDoisLotes{
      "update ITENSPEDIDOMANUTENCAO set QUANTIDADE = 1 where PK = 201",
      "update MOVTOLOTEPRODUTO set QUANTIDADE = 0.333 where PK = 51",
      "insert into MOVTOLOTEPRODUTO (PK, FK_LOTEPRODUTO, FK_ITENSPEDIDOMANUTENCAO, FK_ESTOQUE, QUANTIDADE,"
      " ENTRADASAIDA, ORDEMLANCAMENTO) values (52, 41, 201, 901, 0.667, 'S', 1)"};
  const struct {
    int Casas;
    const char* Escolha;
    std::vector<std::string> Comandos;
    std::vector<std::string> Mensagens;
    const char* Historico;
  } Casos[] = {{4,
                "Em Manutenção",
                {ServicoPorUltimo},
                {"Quantidade dos Lotes diferente da Quantidade do Item."},
                "1 2026-03-02;2 2026-03-03"},
               {3, "Manutenção Concluída", {}, {}, "1 2026-03-02;2 2026-03-03;3 2026-03-04"},
               {2, "Em Manutenção", UmEmDoisLotes, {}, "1 2026-03-02;2 2026-03-03"},
               {4, "Em Aberto", {}, {}, "1 2026-03-02"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Escolha + std::string(" ") + std::to_string(C.Casas));
    Sessao.Executa({"update CONFIGURACAOLOJA set CASASDECIMAISQTDESAIDA = " + std::to_string(C.Casas)});
    Sessao.Executa(C.Comandos);
    RecarregaConfiguracaoLoja();
    AbreExecucao();
    Escolhe(C.Escolha);
    if (Aberto("EDDataConclusao")) DigitaNoForm(*Tela, "EDDataConclusao", "04/03/26", "EDDataConclusao");
    const size_t Antes = Roteiro.Textos().size();
    Clica("BtnConfirma");
    EXPECT_EQ(Desde(Antes), C.Mensagens);
    EXPECT_EQ(Tela->ModalResult() == mrOk, C.Mensagens.empty());
    EXPECT_EQ(HistoricoPedido(), C.Historico);
    if (!C.Mensagens.empty()) {
      Roteiro.Responde("Sim");
      Clica("BtnCancelaLancamento");
    }
  }
}

// An item of 2 serial-controlled parts with one serial number stops the
// confirmation in maintenance, the serial check before the lots'; cancelled,
// no check runs and row 5 is written.
TEST_F(LancamentosManutencao, ExecucaoConfereSeriesAntesDosLotes) {
  Sessao.Executa(
      {"update CONFIGURACAOLOJA set CASASDECIMAISQTDESAIDA = 4",
       "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
       " FK_UNIDADEESTOQUE, FK_UNIDADESAIDA, CONTROLANUMEROSERIE) values (23, 1, 'S01', 'COM SERIE', 'S', 'S', 1, 5, 5,"
       " 'S')",
       "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
       " values (35, 23, 'S01', 'COM SERIE', 'COM SERIE', 'S')",
       "insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, NUMEROSERIE, IDENTIFICADOR, ATIVO)"
       " values (61, 35, 'N1', 'UM', 'S')",
       "insert into ITENSPEDIDOMANUTENCAO (PK, FK_PEDIDOMANUTENCAO, CODIGOITEM, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA,"
       " QUANTIDADE, VALORUNITARIO, VALORTOTAL) values (203, 70, 2, 35, 5, 2, 7, 14)",
       "insert into MOVTONUMEROSERIEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, FK_ITENSPEDIDOMANUTENCAO,"
       " FK_NUMEROSERIEPRODUTO) values (71, 1, 35, 203, 61)"});
  RecarregaConfiguracaoLoja();
  AbreExecucao();
  size_t Antes = Roteiro.Textos().size();
  Clica("BtnConfirma");
  EXPECT_EQ(Desde(Antes), (std::vector<std::string>{"Quantidade dos Número Séries diferente da Quantidade do Item."}));
  EXPECT_NE(Tela->ModalResult(), mrOk);
  Escolhe("Cancelada");
  DigitaNoForm(*Tela, "EDCancelamento", "05/03/26", "EDCancelamento");
  Antes = Roteiro.Textos().size();
  Clica("BtnConfirma");
  EXPECT_EQ(Desde(Antes), std::vector<std::string>{});
  EXPECT_EQ(Tela->ModalResult(), mrOk);
  EXPECT_EQ(HistoricoPedido(), "1 2026-03-02;2 2026-03-03;5 2026-03-05");
}

// The lot window opens from "Lotes do Produto" only while the maintenance
// runs or is concluded, read only with the item browsed.
TEST_F(LancamentosManutencao, ExecucaoJanelaDeLotesSoEmManutencao) {
  const struct {
    const char* Escolha;
    size_t Janelas;
  } Casos[] = {{"Em Manutenção", 1}, {"Manutenção Concluída", 1}, {"Em Aberto", 0}, {"Cancelada", 0}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Escolha);
    AbreExecucao();
    Escolhe(C.Escolha);
    Aba("TabItensEmpregados");
    ASSERT_TRUE(Tela->Itens().Locate("PK", {TValor::Inteiro32(201)}, 0));
    ASSERT_TRUE(Controle("BtnLotes").Enabled());
    Janelas.QuandoAbrir([](TCustomForm& F) { F.Close(); });
    const size_t Antes = Janelas.Mostrados().size();
    Clica("BtnLotes");
    EXPECT_EQ(Janelas.Mostrados().size() - Antes, C.Janelas);
    Roteiro.Responde("Sim");
    Clica("BtnCancelaLancamento");
  }
  EXPECT_EQ(HistoricoPedido(), "1 2026-03-02;2 2026-03-03");
}

// The same forms through a real server on 127.0.0.1.
class LancamentosManutencaoTcp : public LancamentosManutencao {
protected:
  LancamentosManutencaoTcp() : LancamentosManutencao(TTransporte::Tcp) {}
};

// Over the server: the quotation diagnosed and concluded with a service of
// 1 x 80.00 (10 % off: 8.00, 72.00 to pay) and its report, the rows and the
// quotation in one transaction; the order concluded, its lots matching at
// three decimals, its rows 2 and 3 written.
TEST_F(LancamentosManutencaoTcp, AnaliseEExecucaoPeloServidor) {
  ASSERT_TRUE(Sessao.PorTcp());
  AbreAnalise();
  DigitaNoForm(*Tela, "EDEmDiagnostico", "11/02/26", "EDEmDiagnostico");
  Escolhe("Diagnostico Concluido");
  DigitaNoForm(*Tela, "EDDataConclusao", "12/02/26", "EDDataConclusao");
  Aba("TabLaudoTecnico");
  DigitaNoForm(*Tela, "DbMMLaudoTecnico", "MOTOR LIMPO", "DbMMLaudoTecnico");
  Aba("TabItensEmpregados");
  Clica("BtnInclueItens");
  DigitaNoForm(*Tela, "DBLCBProduto", "MO", "DbENQuantidade");
  DigitaNoForm(*Tela, "DbENQuantidade", "1", "DbENValorUnitario");
  DigitaNoForm(*Tela, "DbENValorUnitario", "80", "DbLCBUnidadeMedida");
  Clica("BtnGravaItens");
  if (Tela->Itens().State() == TDataSetState::dsInsert) Clica("BtnCancelaItens");
  Clica("BtnConfirma");
  EXPECT_EQ(Tela->ModalResult(), mrOk);
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
  EXPECT_EQ(HistoricoOrcamento(), "1 2026-02-10;2 2026-02-11;3 2026-02-12");
  EXPECT_EQ(Sessao.Linhas("select O.VALORTOTAL, O.VALORDESCONTO, O.VALORLIQUIDO, M.LAUDOTECNICO from"
                          " ORCAMENTOMANUTENCAO O join PRODUTOSEMMANUTENCAO M on M.FK_ORCAMENTOMANUTENCAO = O.PK"
                          " where O.PK = 60"),
            (TLinhas{{"80.00", "8.00", "72.00", "MOTOR LIMPO"}}));

  AbreExecucao();
  Escolhe("Manutenção Concluída");
  DigitaNoForm(*Tela, "EDDataConclusao", "04/03/26", "EDDataConclusao");
  Clica("BtnConfirma");
  EXPECT_EQ(Tela->ModalResult(), mrOk);
  EXPECT_EQ(HistoricoPedido(), "1 2026-03-02;2 2026-03-03;3 2026-03-04");
  EXPECT_EQ(Sessao.Valor("select FK_STATUS from P_STATUSATUALPEDIDOMANUT(70)"), "3");
}

}  // namespace
