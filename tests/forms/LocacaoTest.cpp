// The rental over a real database, driven through its controls: monthly
// periods cut from the term, a missing period filled on Sim to the save's
// question, the locks of a billed period and customer, an end before the
// start refused, and a renewal that marks its origin "Renovada".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/servicos/CadLocacao.h"
#include "forms/servicos/ConsultaLocacaoComRevisoes.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverLocacao = TDriverSemJanela;

// Customers 5 and 6 paying by condition 7; the scaffold ANDAIME (variant 51).
const std::vector<std::string> CadastroLocacao{
    "insert into CONDICAOPAGAMENTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, UTILIZATITULOSRECEBER, NUMEROPARCELAS)"
    " values (7, 1, 7, 'MENSAL', 'S', 1)",
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE, FK_CONDICAOPAGAMENTO)"
    " values (5, 1, 5, 'LOCATARIO', 'S', 7)",
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE, FK_CONDICAOPAGAMENTO)"
    " values (6, 1, 6, 'OUTRO LOCATARIO', 'S', 7)",
    "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (40, 1, 'PC', 'PECA')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO, FK_UNIDADEESTOQUE)"
    " values (50, 1, 'ANDAIME', 'ANDAIME TUBULAR', 'S', 1, 40)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (51, 50, 'ANDAIME', 'ANDAIME TUBULAR', 'ANDAIME TUBULAR', 'S')",
    "alter sequence G_LOCACAO restart with 500",
    "alter sequence G_ITENSLOCACAO restart with 600",
    "alter sequence G_PERIODOCOBRANCA restart with 700"};

// Rental 10 (code 7) of customer 5, 01/01-31/03/2025 of 10 scaffolds, status
// "Indefinido", January billed by service invoice 6.
const std::vector<std::string> LocacaoGravada{
    "insert into LOCACAO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATAINICIO, DATATERMINO, FK_STATUSRENOVACAO)"
    " values (10, 1, 5, 7, '2025-01-01', '2025-03-31', 1)",
    "insert into ITENSLOCACAO (PK, FK_LOCACAO, FK_GRADEPRODUTO, DESCRICAO, QUANTIDADE, VALORUNITARIO,"
    " VLRUNITREMESSARETORNO) values (100, 10, 51, 'ANDAIME TUBULAR', 10, 12.5, 80)"};
const std::vector<std::string> PeriodoFaturado{
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO) values (6, 1, 106, '2025-02-01')",
    "insert into PERIODOCOBRANCA (PK, FK_LOCACAO, DATAINICIAL, DATAFINAL, NAOCOBRADO, FK_NOTAFISCALSAIDA)"
    " values (31, 10, '2025-01-01', '2025-01-31', 'N', 6)"};

class Locacao : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(CadastroLocacao);
    RecarregaConfiguracaoLoja();
  }
  void Abre(int Chave = 0) {
    Tela = std::make_unique<TCadLocacao>(nullptr);
    ASSERT_TRUE(Tela->Abre(Chave));
    Tela->Show();
  }
  TWinControl& Controle(const std::string& Nome) { return ControleDoForm(*Tela, Nome); }
  void Clica(const std::string& Botao) { DriverLocacao::Clica(Controle(Botao)); }
  void Digita(const char* Nome, const std::string& Texto, const char* Destino) {
    DigitaNoForm(*Tela, Nome, Texto, Destino);
  }
  void Aba(const char* Nome) {
    auto* Pagina = dynamic_cast<TTabSheet*>(Tela->FindComponent(Nome));
    ASSERT_NE(Pagina, nullptr) << Nome;
    Pagina->PageControl()->SetActivePage(Pagina);
  }
  // A new rental of customer 5 from Inicio to Termino with one scaffold at 12.50 a month.
  void Nova(const char* Inicio, const char* Termino) {
    Clica("BtnInclue");
    Digita("DBLCBCliente", "5", "DBEDContato");
    Digita("DBEDInicio", Inicio, "DBEDContato");
    Digita("DBEDTermino", Termino, "DBEDContato");
    Aba("TabItensLocacao");
    Clica("BtnInclueItens");
    Digita("DbLCBProduto", "ANDAIME", "DBENQuantidade");
    Digita("DBENValorUnitario", "12,5", "DBENVlrUnitRemessaRetorno");
    Digita("DBENVlrUnitRemessaRetorno", "80", "DBENQuantidade");
    Clica("BtnGravaItens");
    if (Tela->Itens().State() == TDataSetState::dsInsert) Clica("BtnCancelaItens");
  }
  std::vector<std::string> Desde(size_t Antes) const {
    const auto T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }
  std::string Periodos(const std::string& Locacao) {
    std::string R;
    for (const auto& L : Sessao.Linhas("select DATAINICIAL, DATAFINAL, NAOCOBRADO from PERIODOCOBRANCA where"
                                       " FK_LOCACAO = " +
                                       Locacao + " order by DATAINICIAL"))
      R += (R.empty() ? "" : " ") + L[0] + "-" + L[1] + ":" + L[2];
    return R;
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TCadLocacao> Tela;
};

// 01/01-31/03 cut into January, February and March, charged by the
// customer's condition; February deleted leaves a gap the save asks about,
// and Sim fills it as an exempt period.
TEST_F(Locacao, PeriodosMensaisEFaltanteNaGravacao) {
  Abre();
  Nova("01/01/2025", "31/03/2025");
  Aba("TabPeriodos");
  Clica("BtnCriaPeriodosMensais");
  ASSERT_EQ(Tela->Periodos().RecordCount(), 3);
  ASSERT_TRUE(Tela->Periodos().Locate("DataInicial", {TValor::Data(EncodeDate(2025, 2, 1))}, 0));
  EXPECT_EQ(Tela->Periodos().FieldByName("FK_CondicaoPagamento").AsInteger(), 7);
  Roteiro.Responde("Sim");
  Clica("BtnExcluePeriodos");
  ASSERT_EQ(Tela->Periodos().RecordCount(), 2);
  const size_t Antes = Roteiro.Textos().size();
  Roteiro.Responde("Sim");
  Clica("BtnGrava");
  EXPECT_EQ(Desde(Antes), std::vector<std::string>{"Existem Períodos de Cobrança Faltantes, deseja preencher?"});
  const std::string Pk = Sessao.Valor("select PK from LOCACAO");
  EXPECT_EQ(Periodos(Pk), "01/01/2025-31/01/2025:N 01/02/2025-28/02/2025:S 01/03/2025-31/03/2025:N");
  EXPECT_EQ(Sessao.Valor("select FK_STATUSRENOVACAO from LOCACAO"), "1");
}

// Without an end no period is made; an end before the start is refused where it is typed.
TEST_F(Locacao, DatasConferidas) {
  Abre();
  Clica("BtnInclue");
  Digita("DBLCBCliente", "5", "DBEDContato");
  Digita("DBEDInicio", "10/01/2025", "DBEDContato");
  Aba("TabPeriodos");
  size_t Antes = Roteiro.Textos().size();
  Clica("BtnCriaPeriodosMensais");
  EXPECT_EQ(Desde(Antes), std::vector<std::string>{"Datas de Início e Término não podem ser vazias."});
  EXPECT_EQ(Tela->Periodos().RecordCount(), 0);
  Antes = Roteiro.Textos().size();
  Digita("DBEDTermino", "05/01/2025", "DBEDContato");
  EXPECT_EQ(Desde(Antes), std::vector<std::string>{"Data Térmnino menor que Data Inicial"});
  EXPECT_EQ(Tela->ActiveControl(), &Controle("DBEDTermino"));
}

// Rental 10 (01/01-31/03/2025) with one link of each case: the start typed is
// refused after the earliest period's first day, after the earliest own
// return (which, when there is one, is the only return that counts), else
// after the earliest customer return; the end before the latest shipment.
TEST_F(Locacao, DatasConferidasContraPeriodosENotas) {
  const std::string Saida =
      "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO) values (%N, 1, %N, '%D')";
  const std::string ItemSaida =
      "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, QUANTIDADEITEM) values (%N0, %N, 1, 1)";
  const std::string Entrada =
      "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO) values (%N, 1, %N, '%D')";
  const std::string ItemEntrada =
      "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, QUANTIDADEITEM) values (%N0, %N, 1, 1)";
  auto Nota = [](std::string Sql, const std::string& N, const std::string& D) {
    for (auto [De, Para] : {std::pair{std::string("%N"), N}, std::pair{std::string("%D"), D}})
      for (size_t P; (P = Sql.find(De)) != std::string::npos;) Sql.replace(P, De.size(), Para);
    return Sql;
  };
  auto Liga = [](const char* Coluna, const std::string& N) {
    return std::string("insert into ITENSNOTASITENSLOCACAO (PK, FK_ITENSLOCACAO, ") + Coluna + ") values (" + N +
           ", 100, " + N + "0)";
  };
  const std::string Propria = "Existe Nota de Retorno Própria Associada a esta locação\r\ncom data menor que esta "
                              "Data de Início";
  const std::string DoCliente = "Existe Nota de Retorno de Cliente Associada a esta locação\r\ncom data menor que "
                                "esta Data de Início";
  struct TCaso {
    std::vector<std::string> Ligacoes;
    const char* Edit;
    const char* Data;
    std::string Recusa;
  };
  const std::vector<TCaso> Casos = {
      {{"insert into PERIODOCOBRANCA (PK, FK_LOCACAO, DATAINICIAL, DATAFINAL, NAOCOBRADO) values (31, 10,"
        " '2025-01-01', '2025-01-31', 'N')"},
       "DBEDInicio", "02/01/2025", "Existe Data Inicial nos períodos de cobrança menor que esta Data Inicial"},
      {{Nota(Saida, "8", "2025-01-20"), Nota(ItemSaida, "8", ""), Liga("FK_ITENSNOTARETORNOPROPRIA", "8")},
       "DBEDInicio", "21/01/2025", Propria},
      {{Nota(Saida, "8", "2025-01-20"), Nota(ItemSaida, "8", ""), Liga("FK_ITENSNOTARETORNOPROPRIA", "8")},
       "DBEDInicio", "20/01/2025", ""},
      {{Nota(Saida, "8", "2025-01-20"), Nota(ItemSaida, "8", ""), Liga("FK_ITENSNOTARETORNOPROPRIA", "8"),
        Nota(Entrada, "9", "2025-01-10"), Nota(ItemEntrada, "9", ""), Liga("FK_ITENSNOTARETORNOCLIENTE", "9")},
       "DBEDInicio", "15/01/2025", ""},
      {{Nota(Entrada, "9", "2025-01-10"), Nota(ItemEntrada, "9", ""), Liga("FK_ITENSNOTARETORNOCLIENTE", "9")},
       "DBEDInicio", "15/01/2025", DoCliente},
      {{Nota(Saida, "8", "2025-04-05"), Nota(ItemSaida, "8", ""), Liga("FK_ITENSNOTAREMESSA", "8")},
       "DBEDTermino", "04/04/2025",
       "Existe Nota de Remessa Associada a esta locação\r\ncom Data maior que esta Data Término"},
      {{Nota(Saida, "8", "2025-04-05"), Nota(ItemSaida, "8", ""), Liga("FK_ITENSNOTAREMESSA", "8")},
       "DBEDTermino", "05/04/2025", ""},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(std::string(C.Edit) + " " + C.Data);
    Sessao.Executa(LocacaoGravada);
    Sessao.Executa(C.Ligacoes);
    Abre(10);
    Clica("BtnAltera");
    const size_t Antes = Roteiro.Textos().size();
    Digita(C.Edit, C.Data, "DBEDContato");
    EXPECT_EQ(Desde(Antes), C.Recusa.empty() ? std::vector<std::string>{} : std::vector<std::string>{C.Recusa});
    EXPECT_EQ(Tela->ActiveControl() == &Controle(C.Edit), !C.Recusa.empty());
    Tela.reset();
    Sessao.Executa({"delete from ITENSNOTASITENSLOCACAO", "delete from ITENSNOTAFISCALSAIDA",
                    "delete from NOTAFISCALSAIDA", "delete from ITENSNOTAENTRADA", "delete from NOTAFISCALENTRADA",
                    "delete from PERIODOCOBRANCA", "delete from ITENSLOCACAO", "delete from LOCACAO"});
  }
}

// A new rental shows 30 days; 90 days from 01/01/2025 end on 31/03/2025 and
// an end of 28/02/2025 shows 59 days. The periods' situation: the three
// months complete, February deleted missing, filled complete with an exempt
// one; the saved rental with only January billed shows missing.
TEST_F(Locacao, DiasESituacaoDosPeriodos) {
  Sessao.Executa(LocacaoGravada);
  Sessao.Executa(PeriodoFaturado);
  Abre(10);
  EXPECT_EQ(Tela->EnDias->LeAsInteger(), 90);
  EXPECT_EQ(Tela->EdSituacaoPeriodos->Text(), "Faltante");
  Clica("BtnInclue");
  EXPECT_EQ(Tela->EnDias->LeAsInteger(), 30);
  Digita("DBLCBCliente", "5", "DBEDContato");
  Digita("DBEDInicio", "01/01/2025", "DBEDContato");
  Digita("EnDias", "90", "DBEDContato");
  EXPECT_EQ(Tela->DataSet().FieldByName("DataTermino").AsDateTime(), EncodeDate(2025, 3, 31));
  Digita("DBEDTermino", "28/02/2025", "DBEDContato");
  EXPECT_EQ(Tela->EnDias->LeAsInteger(), 59);
  Digita("DBEDTermino", "31/03/2025", "DBEDContato");
  Aba("TabPeriodos");
  Clica("BtnCriaPeriodosMensais");
  EXPECT_EQ(Tela->EdSituacaoPeriodos->Text(), "Completo");
  ASSERT_TRUE(Tela->Periodos().Locate("DataInicial", {TValor::Data(EncodeDate(2025, 2, 1))}, 0));
  Roteiro.Responde("Sim");
  Clica("BtnExcluePeriodos");
  EXPECT_EQ(Tela->EdSituacaoPeriodos->Text(), "Faltante");
  Clica("BtnChecaPeriodosFaltantes");
  EXPECT_EQ(Tela->EdSituacaoPeriodos->Text(), "Completo com período(s) ISENTOS");
}

// February marked not charged loses its condition and takes a reason; unmarked
// it gets the condition back and loses the reason, marked again the reason
// typed comes back; the payment combos and the reason are editable by kind.
TEST_F(Locacao, PeriodoNaoCobradoTravaOPagamento) {
  Abre();
  Nova("01/01/2025", "31/03/2025");
  Aba("TabPeriodos");
  Clica("BtnCriaPeriodosMensais");
  ASSERT_TRUE(Tela->Periodos().Locate("DataInicial", {TValor::Data(EncodeDate(2025, 2, 1))}, 0));
  const auto SoLeitura = [this](const char* Nome) {
    return LePropriedadeOrdinal(&Controle(Nome), "ReadOnly", true) != 0;
  };
  EXPECT_TRUE(SoLeitura("DBEDMotivoIsencao"));
  Clica("BtnAlteraPeriodos");
  Clica("DBCKNaoCobrado");
  TKvClientDataSet& P = Tela->Periodos();
  EXPECT_EQ(P.FieldByName("NaoCobrado").AsString(), "S");
  EXPECT_TRUE(P.FieldByName("FK_CondicaoPagamento").IsNull());
  EXPECT_TRUE(SoLeitura("DbLCBCondicaoPagamento"));
  EXPECT_TRUE(SoLeitura("DbLCBTipoPagamento"));
  EXPECT_FALSE(SoLeitura("DBEDMotivoIsencao"));
  Digita("DBEDMotivoIsencao", "CORTESIA", "DBEDInicialPeriodoCobranca");
  Clica("DBCKNaoCobrado");
  EXPECT_EQ(P.FieldByName("FK_CondicaoPagamento").AsInteger(), 7);
  EXPECT_EQ(P.FieldByName("MotivoIsencao").AsString(), "");
  EXPECT_FALSE(SoLeitura("DbLCBCondicaoPagamento"));
  EXPECT_TRUE(SoLeitura("DBEDMotivoIsencao"));
  Clica("DBCKNaoCobrado");
  EXPECT_EQ(P.FieldByName("MotivoIsencao").AsString(), "CORTESIA");
  Clica("BtnGravaPeriodos");
  Clica("BtnGrava");
  EXPECT_EQ(Sessao.Linhas("select NAOCOBRADO, MOTIVOISENCAO, coalesce(FK_CONDICAOPAGAMENTO, 0) from PERIODOCOBRANCA"
                          " where DATAINICIAL = '2025-02-01'"),
            (std::vector<std::vector<std::string>>{{"S", "CORTESIA", "0"}}));
}

// A billed period is neither changed nor deleted, and its rental takes no
// other customer nor a new item.
TEST_F(Locacao, PeriodoFaturadoTravaALocacao) {
  Sessao.Executa(LocacaoGravada);
  Sessao.Executa(PeriodoFaturado);
  Abre(10);
  Clica("BtnAltera");
  Aba("TabPeriodos");
  ASSERT_TRUE(Tela->Periodos().Locate("PK", {TValor::Inteiro32(31)}, 0));
  const struct {
    const char *Botao, *Mensagem;
  } Casos[] = {
      {"BtnAlteraPeriodos", "Periodo Cobrança não pode ser alterado\r\npois já existe Nota Fiscal correspondente."},
      {"BtnExcluePeriodos", "Periodo Cobrança não pode ser excluido\r\npois já existe Nota Fiscal correspondente."},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Botao);
    const size_t Antes = Roteiro.Textos().size();
    Clica(C.Botao);
    EXPECT_EQ(Desde(Antes), std::vector<std::string>{C.Mensagem});
    EXPECT_EQ(Tela->Periodos().State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Tela->Periodos().RecordCount(), 1);
  }
  size_t Antes = Roteiro.Textos().size();
  Digita("DBLCBCliente", "6", "DBEDContato");
  EXPECT_EQ(Desde(Antes),
            std::vector<std::string>{"Cliente não pode ser alterado pois a Locação já tem Nota Fiscal associada."});
  Aba("TabItensLocacao");
  Antes = Roteiro.Textos().size();
  Clica("BtnInclueItens");
  EXPECT_EQ(Desde(Antes), std::vector<std::string>{"Locação já tem Notas Fiscais de Locação Associadas."});
  EXPECT_EQ(Tela->Itens().State(), TDataSetState::dsBrowse);
}

// "Cria Locação Renovada" starts the renewal the day after the end with the
// customer and items; saved, its origin is "Renovada" and the chain holds both.
TEST_F(Locacao, RenovacaoMarcaAOrigem) {
  Sessao.Executa(LocacaoGravada);
  Abre(10);
  Clica("BtnCriaLocacaoRenovada");
  ASSERT_EQ(Tela->DataSet().State(), TDataSetState::dsInsert);
  EXPECT_EQ(Tela->DataSet().FieldByName("FK_OrigemRenovacao").AsInteger(), 10);
  EXPECT_EQ(Tela->DataSet().FieldByName("DataInicio").AsDateTime(), EncodeDate(2025, 4, 1));
  EXPECT_EQ(Tela->Itens().RecordCount(), 1);
  Digita("DBENCodigo", "8", "DBEDContato");
  Digita("DBEDTermino", "30/06/2025", "DBEDContato");
  Roteiro.Responde("Não");
  Clica("BtnGrava");
  const std::string Nova = Sessao.Valor("select PK from LOCACAO where FK_ORIGEMRENOVACAO = 10");
  ASSERT_NE(Nova, "null");
  EXPECT_EQ(Sessao.Valor("select S.DESCRICAO from LOCACAO L join STATUSRENOVACAO S on S.PK = L.FK_STATUSRENOVACAO"
                         " where L.PK = 10"),
            "Renovada");
  EXPECT_EQ(Sessao.Linhas("select I.DESCRICAO, I.QUANTIDADE, I.VALORUNITARIO, I.VLRUNITREMESSARETORNO"
                          " from ITENSLOCACAO I where I.FK_LOCACAO = " +
                          Nova),
            (TLinhas{{"ANDAIME TUBULAR", "10.000000", "12.500000", "80.00"}}));
  EXPECT_EQ(Sessao.Linhas("select CODIGO from P_LOCACAOCOMRENOVACOES(" + Nova + ")"), (TLinhas{{"7"}, {"8"}}));
}

// The origin offered is the customer's rental ended before the start and
// renewed by no other: another customer's is refused; chosen in the combo,
// it does not mark the origin renewed.
TEST_F(Locacao, OrigemCompativel) {
  Sessao.Executa(LocacaoGravada);
  Sessao.Executa(
      {"insert into LOCACAO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATAINICIO, DATATERMINO,"
       " FK_STATUSRENOVACAO) values (11, 1, 6, 3, '2024-06-01', '2024-06-30', 1)"});
  Abre();
  Nova("01/04/2025", "30/06/2025");
  Digita("DBENCodigo", "9", "DBEDContato");
  Digita("DBLCBLocacaoOrigem", "3", "DBEDContato");
  EXPECT_TRUE(Tela->DataSet().FieldByName("FK_OrigemRenovacao").IsNull());
  Digita("DBLCBLocacaoOrigem", "7", "DBEDContato");
  EXPECT_EQ(Tela->DataSet().FieldByName("FK_OrigemRenovacao").AsInteger(), 10);
  Roteiro.Responde("Não");
  Clica("BtnGrava");
  EXPECT_EQ(Sessao.Valor("select FK_ORIGEMRENOVACAO from LOCACAO where CODIGO = 9"), "10");
  EXPECT_EQ(Sessao.Valor("select FK_STATUSRENOVACAO from LOCACAO where PK = 10"), "1");
}

// The item's total shown: 2.6 at 10.004 a month shows 3 x 10.00 = 30.00.
TEST_F(Locacao, TotalDoItemMostrado) {
  Sessao.Executa(LocacaoGravada);
  Sessao.Executa({"update ITENSLOCACAO set QUANTIDADE = 2.6, VALORUNITARIO = 10.004 where PK = 100"});
  Abre(10);
  EXPECT_EQ(Tela->Itens().FieldByName("CalcValorTotalItem").AsBCD(), TDecimal(3000, 2));
}

// The chain of renewals from its second member: both rentals by start,
// the first marked for its shipment; its item with the total and the
// shipment's invoice item.
TEST_F(Locacao, ConsultaDaCadeiaDeRenovacoes) {
  Sessao.Executa(LocacaoGravada);
  Sessao.Executa(
      {"update LOCACAO set FK_STATUSRENOVACAO = 3 where PK = 10",
       "insert into LOCACAO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATAINICIO, DATATERMINO, FK_STATUSRENOVACAO,"
       " FK_ORIGEMRENOVACAO) values (12, 1, 5, 8, '2025-04-01', '2025-06-30', 1, 10)",
       "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO) values (1, 1, 101, '2024-12-15')",
       "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, QUANTIDADEITEM) values (1001, 1, 1, 5)",
       "insert into ITENSNOTASITENSLOCACAO (PK, FK_ITENSLOCACAO, FK_ITENSNOTAREMESSA) values (1, 100, 1001)"});
  TConsultaLocacaoComRevisoes Consulta(nullptr);
  ASSERT_TRUE(Consulta.Abre(0));
  Consulta.Show();
  DigitaNoForm(Consulta, "DBLCBLocacao", "8", "BtnAtualiza");
  TKvClientDataSet& Cadeia = Consulta.DataSet();
  ASSERT_EQ(Cadeia.RecordCount(), 2);
  Cadeia.First();
  EXPECT_EQ(Cadeia.FieldByName("CODIGO").AsInteger(), 7);
  EXPECT_EQ(Cadeia.FieldByName("SSTATUSRENOVACAO").AsString(), "Renovada");
  EXPECT_EQ(Cadeia.FieldByName("CalcTemNotaRemessa").AsString(), "        X");
  EXPECT_EQ(Cadeia.FieldByName("CalcTemNotaRetorno").AsString(), "");
  ASSERT_EQ(Consulta.Itens().RecordCount(), 1);
  EXPECT_EQ(Consulta.Itens().FieldByName("ValorTotal").AsBCD(), TDecimal(12500, 2));
  ASSERT_EQ(Consulta.Notas().RecordCount(), 1);
  EXPECT_EQ(Consulta.Notas().FieldByName("CODIGONOTA").AsInteger(), 101);
  EXPECT_EQ(Consulta.Notas().FieldByName("QTIDEREMESSA").AsBCD(), TDecimal(5, 0));
  Cadeia.Next();
  EXPECT_EQ(Cadeia.FieldByName("CODIGO").AsInteger(), 8);
  EXPECT_EQ(Consulta.Itens().RecordCount(), 0);
}

// The periods' grid paints the exempt period in red, the charged ones in black.
TEST_F(Locacao, PeriodoIsentoEmVermelho) {
  Sessao.Executa(LocacaoGravada);
  Sessao.Executa(
      {"insert into PERIODOCOBRANCA (PK, FK_LOCACAO, DATAINICIAL, DATAFINAL, NAOCOBRADO, MOTIVOISENCAO)"
       " values (32, 10, '2025-01-01', '2025-01-31', 'S', 'CARENCIA')",
       "insert into PERIODOCOBRANCA (PK, FK_LOCACAO, DATAINICIAL, DATAFINAL, NAOCOBRADO, FK_CONDICAOPAGAMENTO)"
       " values (33, 10, '2025-02-01', '2025-03-31', 'N', 7)"});
  Abre(10);
  Aba("TabPeriodos");
  TKvDbGrid& Grade = *Tela->Detalhe("Periodos")->Grid;
  Clica("BtnPosteriorPeriodos");
  Grade.Paint();
  EXPECT_EQ(Grade.FormatoCelula(0, 0).CorFonte, clRed);
  EXPECT_EQ(Grade.FormatoCelula(0, 3).CorFonte, clRed);
  Clica("BtnPrimeiroPeriodos");
  Grade.Paint();
  EXPECT_EQ(Grade.FormatoCelula(1, 0).CorFonte, clBlack);
}

// Ten scaffolds, 5 shipped, 2 back on an own invoice, 1 on the customer's
// and 1 on a cancelled own invoice: the item shows 5 shipped and 3 back,
// 5 still to ship and 2 to bring back, both in light red; an item of
// nothing rented and moved shows its balances in light cyan.
TEST_F(Locacao, SaldosDoItem) {
  Sessao.Executa(LocacaoGravada);
  Sessao.Executa(
      {"insert into ITENSLOCACAO (PK, FK_LOCACAO, FK_GRADEPRODUTO, DESCRICAO, QUANTIDADE, VALORUNITARIO,"
       " VLRUNITREMESSARETORNO) values (101, 10, 51, 'ANDAIME RESERVA', 0, 1, 1)",
       "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO) values (1, 1, 101, '2025-01-02')",
       "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO) values (2, 1, 102, '2025-02-02')",
       "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO, STATUSNOTA)"
       " values (3, 1, 103, '2025-02-03', 'C')",
       "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, QUANTIDADEITEM) values (1001, 1, 1, 5)",
       "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, QUANTIDADEITEM) values (1002, 2, 1, 2)",
       "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, QUANTIDADEITEM) values (1003, 3, 1, 1)",
       "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, DATAEMISSAO)"
       " values (30, 1, 5, 301, '2025-03-01')",
       "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, QUANTIDADEITEM) values (3001, 30, 1, 1)",
       "insert into ITENSNOTASITENSLOCACAO (PK, FK_ITENSLOCACAO, FK_ITENSNOTAREMESSA) values (1, 100, 1001)",
       "insert into ITENSNOTASITENSLOCACAO (PK, FK_ITENSLOCACAO, FK_ITENSNOTARETORNOPROPRIA) values (2, 100, 1002)",
       "insert into ITENSNOTASITENSLOCACAO (PK, FK_ITENSLOCACAO, FK_ITENSNOTARETORNOPROPRIA) values (3, 100, 1003)",
       "insert into ITENSNOTASITENSLOCACAO (PK, FK_ITENSLOCACAO, FK_ITENSNOTARETORNOCLIENTE) values (4, 100, 3001)"});
  Abre(10);
  Aba("TabItensLocacao");
  const auto Mostrado = [this](const char* Nome) {
    return dynamic_cast<TKvEditNum&>(Controle(Nome)).LeAsBCD().ComEscala(0).ParaTexto();
  };
  ASSERT_EQ(Tela->Itens().FieldByName("PK").AsInteger(), 100);
  EXPECT_EQ(Tela->Itens().FieldByName("QtdRemessa").AsBCD(), TDecimal(5, 0));
  EXPECT_EQ(Tela->Itens().FieldByName("QtdRetornoNFPropria").AsBCD(), TDecimal(2, 0));
  EXPECT_EQ(Tela->Itens().FieldByName("QtdRetornoNFCliente").AsBCD(), TDecimal(1, 0));
  EXPECT_EQ(Mostrado("ECQtdRemessa"), "5");
  EXPECT_EQ(Mostrado("ECQtdRetorno"), "3");
  EXPECT_EQ(Mostrado("ECSaldoRemessa"), "5");
  EXPECT_EQ(Mostrado("ECSaldoRetorno"), "2");
  EXPECT_EQ(Controle("ECSaldoRemessa").Color(), 0xBFBFFF);
  EXPECT_EQ(Controle("ECSaldoRetorno").Color(), 0xBFBFFF);
  Clica("BtnPosteriorItens");
  ASSERT_EQ(Tela->Itens().FieldByName("PK").AsInteger(), 101);
  EXPECT_EQ(Mostrado("ECSaldoRemessa"), "0");
  EXPECT_EQ(Controle("ECSaldoRemessa").Color(), 0xF0FEA5);
  EXPECT_EQ(Controle("ECSaldoRetorno").Color(), 0xF0FEA5);
}

}  // namespace
