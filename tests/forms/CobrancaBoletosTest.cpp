// The bank remittance and return of an invoice's boletos through the server
// modules in-process on a real database: the three installments' boletos
// sent in a file of the portfolio's layout and stored with its sequence,
// nothing new to send after it; the bank's return with a payment with
// interest, a rejected entry and a write-off settles the paid installment
// (history, bank movement, boleto states) and is refused the second time.
#include "forms/faturamento/CobrancaBoletos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibDbRadioGroup.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/DMBoletos.h"
#include "platform/base/DataHora.h"
#include "platform/data/DataSource.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/boleto/Cnab.h"
#include "tests/forms/CobrancaBoletosTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

class CobrancaBoletos : public ::testing::Test {
protected:
  void SetUp() override { Sessao.Executa(DadosCobranca()); }
  void TearDown() override { DefineAberturaRotinas(nullptr); }
  std::string StatusBoletos() {
    std::string Texto;
    for (const auto& L : Sessao.Linhas("select S.FK_STATUS from BOLETOS B join P_STATUSBOLETO(B.PK) S on 1 = 1"
                                       " order by B.PK"))
      Texto += L[0];
    return Texto;
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  PastaTemporaria Pasta;
};

// One bank layout of the table (six kinds of bank, CNAB 400 and 240): the
// portfolio's account and code, the remittance's width and lines, and the
// bank's answers to it.
struct TBancoCobranca {
  const char* Nome;
  int Banco;
  const char* Layout;
  int Carteira;
  const char* Agencia;
  const char* DigitoAgencia;
  const char* Conta;
  const char* Identificacao;
  size_t LinhasRemessa;
  std::vector<std::string> (*Retorno)(const std::vector<std::string>& Remessa);
};

// The three answers of every table row: paid with 5,00 of interest, the
// entry rejected, written off.
struct TRespostaBanco {
  const char* Codigo;
  const char* Recebido;
  const char* Juros;
};
constexpr TRespostaBanco Respostas[] = {{"06", "33833", "500"}, {"03", "0", "0"}, {"09", "0", "0"}};

// A CNAB 240 return of the segments P of the remittance: the bank's T and U
// for each, the nosso número copied as the bank's reader takes it back
// (Copia), the received amount at its bank's position of U.
std::vector<std::string> Retorno240(const std::vector<std::string>& Remessa,
                                    std::vector<TCampoLinha> (*Copia)(const std::string& P), size_t Recebido,
                                    const char* Motivos) {
  std::string Cabecalho = Remessa.front();
  Cabecalho.replace(142, 1, "2");
  std::vector<std::string> Linhas{Cabecalho, Remessa[1]};
  size_t Titulo = 0;
  for (const std::string& P : Remessa) {
    if (Posicoes(P, 14, 14) != "P" || Posicoes(P, 8, 8) != "3") continue;
    const TRespostaBanco& R = Respostas[Titulo++];
    std::u32string T = Utf8::ParaUtf32(MontaLinha(240, {{1, Posicoes(P, 1, 13) + "T " + R.Codigo},
                                                        {74, Posicoes(P, 78, 100)},
                                                        {106, Posicoes(P, 196, 220)},
                                                        {214, Titulo == 2 ? Motivos : ""}}));
    for (const TCampoLinha& C : Copia(P)) {
      const std::u32string Texto = Utf8::ParaUtf32(C.Texto);
      T.replace(C.Posicao - 1, Texto.size(), Texto);
    }
    Linhas.push_back(Utf8::DeUtf32(T));
    std::u32string U = Utf8::ParaUtf32(
        MontaLinha(240, {{1, Posicoes(P, 1, 13) + "U " + R.Codigo},
                         {18, PreencheEsquerda(R.Juros, 15)},
                         {138, HojeLongo() + (std::string(R.Recebido) == "0" ? "00000000" : HojeLongo())}}));
    U.replace(Recebido - 1, 15, Utf8::ParaUtf32(PreencheEsquerda(R.Recebido, 15)));
    Linhas.push_back(Utf8::DeUtf32(U));
  }
  // The trailers count the return's own records: the batch's from its header
  // to its trailer, the file's all of them.
  std::string RodapeLote = Remessa[Remessa.size() - 2], RodapeArquivo = Remessa.back();
  RodapeLote.replace(17, 6, PreencheEsquerda(std::to_string(Linhas.size()), 6));
  RodapeArquivo.replace(23, 6, PreencheEsquerda(std::to_string(Linhas.size() + 2), 6));
  Linhas.push_back(RodapeLote);
  Linhas.push_back(RodapeArquivo);
  return Linhas;
}

// The FEBRABAN segment T of a P: agency, account and nosso número, the
// simple portfolio and the document's number.
std::vector<TCampoLinha> CopiaFebraban(const std::string& P) {
  return {{18, Posicoes(P, 18, 57)}, {58, "1"}, {59, Posicoes(P, 63, 77)}};
}

const TBancoCobranca Bancos[] = {
    {"Bradesco400", 237, "400", 9, "0278", "5", "39232", "4567890", 5, RetornoDaRemessa},
    {"Itau400", 341, "400", 109, "0278", "5", "39232", "4567890", 5,
     [](const std::vector<std::string>& R) { return RetornoItau400(R); }},
    {"Bradesco240", 237, "240", 9, "0278", "5", "39232", "4567890", 10,
     [](const std::vector<std::string>& R) {
       return Retorno240(
           R,
           [](const std::string& P) {
             return std::vector<TCampoLinha>{{18, Posicoes(P, 18, 57)}, {58, "1"}, {59, Posicoes(P, 63, 77)}};
           },
           78, "0810");
     }},
    {"Itau240", 341, "240", 109, "0278", "5", "39232", "4567890", 10,
     [](const std::vector<std::string>& R) {
       return Retorno240(
           R,
           [](const std::string& P) {
             return std::vector<TCampoLinha>{{38, Posicoes(P, 38, 49)}, {58, "1" + Posicoes(P, 63, 72)}};
           },
           78, "03");
     }},
    {"BancoBrasil240", 1, "240", 17, "0278", "5", "39232", "123456", 13,
     [](const std::vector<std::string>& R) {
       return Retorno240(
           R,
           [](const std::string& P) {
             return std::vector<TCampoLinha>{{18, Posicoes(P, 18, 58)}, {59, Posicoes(P, 63, 77)}};
           },
           93, "A305");
     }},
    {"Caixa240", 104, "240", 1, "1234", "5", "39232", "123456", 13,
     [](const std::vector<std::string>& R) {
       return Retorno240(
           R,
           [](const std::string& P) {
             return std::vector<TCampoLinha>{{40, Posicoes(P, 41, 57)}, {59, Posicoes(P, 63, 73)}};
           },
           93, "08");
     }},
    {"Bancoob240", 756, "240", 1, "0278", "5", "39232", "4567890", 16,
     [](const std::vector<std::string>& R) { return Retorno240(R, CopiaFebraban, 93, "0810"); }},
    {"Banrisul240", 41, "240", 1, "0278", "5", "39232", "4567890", 10,
     [](const std::vector<std::string>& R) { return Retorno240(R, CopiaFebraban, 93, "0810"); }},
};

void PrintTo(const TBancoCobranca& B, std::ostream* Saida) { *Saida << B.Nome; }

class CobrancaPorBanco : public CobrancaBoletos, public ::testing::WithParamInterface<TBancoCobranca> {
protected:
  void SetUp() override {
    CobrancaBoletos::SetUp();
    const TBancoCobranca& B = GetParam();
    const std::string Banco = std::to_string(B.Banco);
    Sessao.Executa({
        "delete from CARTEIRASCONTACORRENTE",
        "delete from CONTACORRENTE",
        "delete from AGENCIAS",
        "insert into BANCOS (PK, CODIGOBANCO, DESCRICAO, NOMEREDUZIDO) select " + Banco + ", " + Banco +
            ", 'BANCO', 'BANCO' from RDB$DATABASE where not exists (select 1 from BANCOS where PK = " + Banco + ")",
        "insert into AGENCIAS (PK, FK_BANCOS, CODIGOAGENCIA, DIGITOVERIFICADOR) values (1, " + Banco + ", '" +
            B.Agencia + "', '" + B.DigitoAgencia + "')",
        "insert into CONTACORRENTE (PK, FK_AGENCIAS, FK_EMPRESAS, CONTACORRENTE, DIGITOVERIFICADOR,"
        " IDENTIFICACAOEMPRESA) values (1, 1, 1, '" +
            std::string(B.Conta) + "', '7', '" + B.Identificacao + "')",
        "insert into CARTEIRASCONTACORRENTE (PK, FK_CONTACORRENTE, CODIGO, NUMEROULTIMOBOLETO, GERANUMEROBOLETO,"
        " LAYOUTREMESSA) values (7, 1, " +
            std::to_string(B.Carteira) + ", 0, 'S', '" + B.Layout + "')",
    });
  }
};

// The remittance's records follow one another and fill their width; its
// trailers count them and its details add up to the three installments.
void ConfereEstrutura(const std::vector<std::string>& Linhas, bool Cnab240) {
  EXPECT_TRUE(LargurasCorretas(Linhas, Cnab240 ? 240 : 400));
  Currency Soma;
  for (size_t I = 0; I < Linhas.size(); ++I) {
    SCOPED_TRACE(I);
    const std::string& L = Linhas[I];
    if (!Cnab240) {
      EXPECT_EQ(Posicoes(L, 395, 400), ZerosEsquerda(static_cast<int>(I + 1), 6));
      if (L.starts_with('1')) Soma += Currency::DeUnidades(std::stoll(Posicoes(L, 127, 139)) * 100);
      continue;
    }
    if (Posicoes(L, 8, 8) == "3") {
      EXPECT_EQ(Posicoes(L, 9, 13), ZerosEsquerda(static_cast<int>(I - 1), 5));
      if (Posicoes(L, 14, 14) == "P") Soma += Currency::DeUnidades(std::stoll(Posicoes(L, 86, 100)) * 100);
    }
  }
  EXPECT_EQ(Soma, Currency::DeTexto("1000"));
  if (Cnab240) {
    EXPECT_EQ(Posicoes(Linhas[Linhas.size() - 2], 18, 23), ZerosEsquerda(static_cast<int>(Linhas.size() - 2), 6));
    EXPECT_EQ(Posicoes(Linhas.back(), 18, 29), "000001" + ZerosEsquerda(static_cast<int>(Linhas.size()), 6));
  } else {
    EXPECT_EQ(Posicoes(Linhas.front(), 1, 19), "01REMESSA01COBRANCA");
    EXPECT_EQ(Posicoes(Linhas.back(), 1, 1), "9");
  }
}

}  // namespace

TEST_P(CobrancaPorBanco, RemessaERetorno) {
  const TBancoCobranca& B = GetParam();
  ASSERT_TRUE(TDMBoletos().GeraBoletos(100, 7));
  std::string Arquivo;
  {
    TCobrancaBoletos Cobranca;
    Cobranca.AbreRemessa(7);
    EXPECT_EQ(Cobranca.cdsBoletosRemessa.RecordCount(), 3);
    Arquivo = Cobranca.GeraRemessa(Pasta.Caminho().string());
    ASSERT_FALSE(Arquivo.empty()) << (Roteiro.Textos().empty() ? "" : Roteiro.Textos().back());
  }
  const std::vector<std::string> Linhas = LeArquivoRetorno(Arquivo);
  ASSERT_EQ(Linhas.size(), B.LinhasRemessa) << Linhas.size();
  ConfereEstrutura(Linhas, std::string(B.Layout) == "240");
  EXPECT_EQ(Sessao.Linhas("select SEQUENCIA, QUANTIDADE, VALORTOTAL, FK_CARTEIRASCONTACORRENTE, FK_EMPRESAS,"
                          " (select count(*) from REMESSABOLETOSTITULOS), NOMEARQUIVO from REMESSABOLETOS"),
            (TLinhas{{"1", "3", "1000.00", "7", "1", "3", std::filesystem::path(Arquivo).filename().string()}}));
  EXPECT_EQ(StatusBoletos(), "222");
  {
    TCobrancaBoletos Cobranca;
    Cobranca.AbreRemessa(7);
    EXPECT_EQ(Cobranca.cdsBoletosRemessa.RecordCount(), 0);  // nothing new to send
  }

  const std::string ArquivoRetorno = Pasta.Arquivo("RETORNO.RET");
  GravaArquivoRemessa(ArquivoRetorno, B.Retorno(Linhas));
  {
    TCobrancaBoletos Cobranca;
    ASSERT_TRUE(Cobranca.LeRetorno(7, ArquivoRetorno)) << (Roteiro.Textos().empty() ? "" : Roteiro.Textos().back());
    const auto& R = Cobranca.Registros();
    ASSERT_EQ(R.size(), 3u);
    EXPECT_EQ(std::string({R[0].Situacao, R[1].Situacao, R[2].Situacao}), "LRB");
    EXPECT_TRUE(R[0].Liquida);
    EXPECT_EQ(R[0].ValorPago, Currency::DeTexto("338.33"));
    EXPECT_EQ(R[0].Juros, Currency::DeTexto("5"));
    EXPECT_FALSE(R[1].Motivos.empty());
    EXPECT_EQ(R[0].Parcela, "000123-1/3");
    ASSERT_TRUE(Cobranca.ConfirmaRetorno()) << (Roteiro.Textos().empty() ? "" : Roteiro.Textos().back());
  }
  const std::string Hoje = FormatDateTime("dd/mm/yyyy", Date());
  EXPECT_EQ(Sessao.Linhas("select P.PK, P.VALOREMABERTOPARCELA, S.FK_STATUS from PARCPAGARRECEBER P"
                          " join PROC_STATUSATUALPARCTITULO(P.PK) S on 1 = 1 order by P.PK"),
            (TLinhas{{"11", "0.00", "11"}, {"12", "333.33", "1"}, {"13", "333.34", "1"}}));
  EXPECT_EQ(Sessao.Linhas("select B.FK_CONTACORRENTE, B.DATABAIXA, B.VALORPAGOBAIXA, B.FK_TIPOPAGAMENTORECEBIMENTO,"
                          " P.FK_PARCELAPAGARRECEBER, P.VALORBAIXA, P.VALORPARCELA, P.VALORJUROS, P.BAIXATOTAL"
                          " from BAIXAPAGARRECEBER B join PARCELASPAGASBAIXA P on P.FK_BAIXAPAGARRECEBER = B.PK"),
            (TLinhas{{"1", Hoje, "338.33", "6", "11", "338.33", "333.33", "5.00", "S"}}));
  EXPECT_EQ(Sessao.Linhas("select H.FK_STATUSPARCPAGARRECEBER, H.DATA from HISTORICOPARCPAGARRECEBER H"
                          " where H.FK_PARCPAGARRECEBER = 11 and H.FK_PARCELASPAGASBAIXA is not null"),
            (TLinhas{{"11", Hoje}}));
  EXPECT_EQ(StatusBoletos(), "647");
  EXPECT_EQ(Sessao.Linhas("select count(*), count(FK_BOLETOS), count(FK_BAIXAPAGARRECEBER) from RETORNOBOLETOSTITULOS"),
            (TLinhas{{"3", "3", "1"}}));
  EXPECT_EQ(Sessao.Valor("select B.VALORJUROSRECEBIDO from BOLETOS B join P_STATUSBOLETO(B.PK) S on 1 = 1"
                         " where S.FK_STATUS = 6"),
            "5.00");

  TCobrancaBoletos Outra;
  EXPECT_FALSE(Outra.LeRetorno(7, ArquivoRetorno));
  EXPECT_EQ(Roteiro.Textos().back().substr(0, 46), "Arquivo de retorno já importado em " + Hoje);
  EXPECT_EQ(Sessao.Valor("select count(*) from RETORNOBOLETOS"), "1");
}

// A payment of 333,33 of the first installment with the bank's fee of 2,50
// (Bradesco 400, fee at 176): the installment settled by 333,33 and the
// account credited 333,33 on the credit date, as the bank's statement shows
// the payment; where the portfolio names the history of its fees, the
// statement's debit of 2,50 on the same date under it (the account's net
// 330,83), else the fee only on the boleto.
TEST_F(CobrancaBoletos, TarifaDoPagamentoComoDespesaDaCarteira) {
  const struct {
    const char* Caso;
    const char* Historico;
    TLinhas Baixas;
    const char* Saldo;
  } Casos[] = {
      {"carteira com histórico de tarifas", "5", {{"R", "333.33", "null", "1"}, {"P", "2.50", "5", "0"}}, "330.83"},
      {"carteira sem histórico", "null", {{"R", "333.33", "null", "1"}}, "333.33"},
  };
  Sessao.Executa({
      "insert into CLASSFINANCEIRA (PK, FK_EMPRESAS, CODIGOCLASSIFICACAO, DESCRICAO, RECEITADESPESA, ATIVO)"
      " values (3, 1, '2.01.003', 'DESPESAS BANCARIAS', 'D', 'S')",
      "insert into HISTORICO (PK, FK_EMPRESAS, FK_CLASSFINANCEIRA, CODIGOHISTORICO, DESCRICAO, UTILIZAMOVTOBANCARIO)"
      " values (5, 1, 3, 5, 'TARIFAS DE COBRANCA', 'S')",
  });
  ASSERT_TRUE(TDMBoletos().GeraBoletos(100, 7));
  std::vector<std::string> Remessa;
  {
    TCobrancaBoletos Cobranca;
    Cobranca.AbreRemessa(7);
    Remessa = LeArquivoRetorno(Cobranca.GeraRemessa(Pasta.Caminho().string()));
  }
  const std::vector<std::string> Pagos = RetornoPagoDaRemessa(Remessa, "33333");
  const std::string Hoje = FormatDateTime("dd/mm/yyyy", Date());
  for (size_t I = 0; I < std::size(Casos); ++I) {
    const auto& C = Casos[I];
    SCOPED_TRACE(C.Caso);
    Sessao.Executa(
        {std::string("update CARTEIRASCONTACORRENTE set FK_HISTORICOTARIFA = ") + C.Historico + " where PK = 7"});
    // The return of the file numbered I + 1 pays the installment I + 1.
    std::string Cabecalho = Pagos.front();
    Cabecalho.replace(108, 5, ZerosEsquerda(static_cast<int>(I + 1), 5));
    std::string Detalhe = Pagos.at(I + 1);
    Detalhe.replace(175, 13, "0000000000250");
    const std::string Arquivo = Pasta.Arquivo("RETORNO" + std::to_string(I + 1) + ".RET");
    GravaArquivoRemessa(Arquivo, {Cabecalho, Detalhe, Pagos.back()});
    TCobrancaBoletos Cobranca;
    ASSERT_TRUE(Cobranca.LeRetorno(7, Arquivo)) << (Roteiro.Textos().empty() ? "" : Roteiro.Textos().back());
    ASSERT_EQ(Cobranca.Registros().size(), 1u);
    EXPECT_EQ(Cobranca.Registros()[0].Tarifa, Currency::DeTexto("2.50"));
    EXPECT_TRUE(Cobranca.Registros()[0].Liquida);
    ASSERT_TRUE(Cobranca.ConfirmaRetorno()) << (Roteiro.Textos().empty() ? "" : Roteiro.Textos().back());
    EXPECT_EQ(Sessao.Linhas("select P.VALOREMABERTOPARCELA, S.FK_STATUS from PARCPAGARRECEBER P"
                            " join PROC_STATUSATUALPARCTITULO(P.PK) S on 1 = 1 where P.PK = " +
                            std::to_string(11 + I)),
              (TLinhas{{"0.00", "11"}}));
    // The settlements the return's record names: the payment's, and the fee's where booked.
    const std::string DoRetorno =
        " from BAIXAPAGARRECEBER B where B.FK_CONTACORRENTE = 1 and exists (select 1"
        " from RETORNOBOLETOSTITULOS T join RETORNOBOLETOS R on R.PK = T.FK_RETORNOBOLETOS"
        " where R.SEQUENCIA = " +
        std::to_string(I + 1) + " and (T.FK_BAIXAPAGARRECEBER = B.PK or T.FK_BAIXATARIFA = B.PK))";
    TLinhas Baixas = C.Baixas;
    for (auto& L : Baixas) L.insert(L.begin() + 1, Hoje);
    EXPECT_EQ(Sessao.Linhas("select B.PAGARRECEBER, B.DATABAIXA, B.VALORPAGOBAIXA, B.FK_HISTORICOS,"
                            " (select count(*) from PARCELASPAGASBAIXA P where P.FK_BAIXAPAGARRECEBER = B.PK)" +
                            DoRetorno + " order by B.PK"),
              Baixas);
    EXPECT_EQ(Sessao.Valor("select sum(iif(B.PAGARRECEBER = 'R', B.VALORPAGOBAIXA, -B.VALORPAGOBAIXA))" + DoRetorno),
              C.Saldo);
  }
}

// A fee of the return is an expense of the return's account under the
// history its portfolio names: the database refuses a fee's record naming a
// receipt, another account's settlement or another history.
TEST_F(CobrancaBoletos, TarifaSoDaContaEHistoricoDoRetorno) {
  Sessao.Executa({
      "insert into HISTORICO (PK, FK_EMPRESAS, CODIGOHISTORICO, DESCRICAO) values (5, 1, 5, 'TARIFAS')",
      "insert into HISTORICO (PK, FK_EMPRESAS, CODIGOHISTORICO, DESCRICAO) values (6, 1, 6, 'OUTRO')",
      "update CARTEIRASCONTACORRENTE set FK_HISTORICOTARIFA = 5 where PK = 7",
      "insert into CONTACORRENTE (PK, FK_AGENCIAS, FK_EMPRESAS, CONTACORRENTE) values (2, 1, 1, '99999')",
      "insert into RETORNOBOLETOS (PK, FK_EMPRESAS, FK_CONTACORRENTE, CODIGOBANCO, SEQUENCIA, HASHCONTEUDO)"
      " values (1, 1, 1, 237, 1, 'a')",
      "insert into BAIXAPAGARRECEBER (PK, FK_EMPRESAS, FK_CONTACORRENTE, PAGARRECEBER, FK_HISTORICOS, VALORPAGOBAIXA)"
      " values (1, 1, 1, 'R', 5, 2.5)",
      "insert into BAIXAPAGARRECEBER (PK, FK_EMPRESAS, FK_CONTACORRENTE, PAGARRECEBER, FK_HISTORICOS, VALORPAGOBAIXA)"
      " values (2, 1, 2, 'P', 5, 2.5)",
      "insert into BAIXAPAGARRECEBER (PK, FK_EMPRESAS, FK_CONTACORRENTE, PAGARRECEBER, FK_HISTORICOS, VALORPAGOBAIXA)"
      " values (3, 1, 1, 'P', 6, 2.5)",
      "insert into BAIXAPAGARRECEBER (PK, FK_EMPRESAS, FK_CONTACORRENTE, PAGARRECEBER, FK_HISTORICOS, VALORPAGOBAIXA)"
      " values (4, 1, 1, 'P', 5, 2.5)",
  });
  const struct {
    const char* Caso;
    const char* Baixa;
    bool Aceita;
  } Casos[] = {{"recebimento", "1", false},
               {"outra conta", "2", false},
               {"outro histórico", "3", false},
               {"despesa da conta no histórico da carteira", "4", true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    std::string Erro;
    try {
      Sessao.Executa({std::string("insert into RETORNOBOLETOSTITULOS (FK_RETORNOBOLETOS, SITUACAO, FK_BAIXATARIFA)"
                                  " values (1, 'O', ") +
                      C.Baixa + ")"});
    } catch (const std::exception& E) {
      Erro = E.what();
    }
    if (C.Aceita)
      EXPECT_EQ(Erro, "");
    else
      EXPECT_NE(Erro.find("A tarifa não é uma despesa da conta do retorno."), std::string::npos) << Erro;
  }
}

// A second portfolio of the account (another code) with a boleto of the
// first title's nosso número: a CNAB 400 record names its portfolio's code
// and still pays the first installment; a CNAB 240 record, which may name
// the portfolio's kind instead, matches neither boleto and settles nothing.
TEST_P(CobrancaPorBanco, NossoNumeroRepetidoNaConta) {
  const TBancoCobranca& B = GetParam();
  const bool Cnab240 = std::string(B.Layout) == "240";
  ASSERT_TRUE(TDMBoletos().GeraBoletos(100, 7));
  std::vector<std::string> Remessa;
  {
    TCobrancaBoletos Cobranca;
    Cobranca.AbreRemessa(7);
    Remessa = LeArquivoRetorno(Cobranca.GeraRemessa(Pasta.Caminho().string()));
  }
  Sessao.Executa({
      "insert into CARTEIRASCONTACORRENTE (PK, FK_CONTACORRENTE, CODIGO, LAYOUTREMESSA) values (8, 1, " +
          std::to_string(B.Carteira + 1) + ", '" + B.Layout + "')",
      "insert into BOLETOS (PK, FK_EMPRESAS, FK_CARTEIRASCONTACORRENTE, NOSSONUMERO, VALOR)"
      " select 950, 1, 8, NOSSONUMERO, 10 from BOLETOS where PK = (select min(PK) from BOLETOS)",
      "insert into HISTORICOBOLETO (FK_BOLETOS, FK_STATUSBOLETO, DATA) values (950, 2, current_date)",
  });
  const std::string ArquivoRetorno = Pasta.Arquivo("RETORNO.RET");
  GravaArquivoRemessa(ArquivoRetorno, B.Retorno(Remessa));
  TCobrancaBoletos Cobranca;
  ASSERT_TRUE(Cobranca.LeRetorno(7, ArquivoRetorno)) << (Roteiro.Textos().empty() ? "" : Roteiro.Textos().back());
  const auto& R = Cobranca.Registros();
  ASSERT_EQ(R.size(), 3u);
  EXPECT_EQ(R[0].Situacao, 'L');
  EXPECT_EQ(R[0].PkBoleto != 0, !Cnab240);
  EXPECT_NE(R[0].PkBoleto, 950);
  EXPECT_EQ(R[0].Liquida, !Cnab240);
  EXPECT_EQ(R[0].Observacao, Cnab240 ? "Nosso número de mais de um boleto da conta." : "");
  EXPECT_NE(R[1].PkBoleto, 0);
  ASSERT_TRUE(Cobranca.ConfirmaRetorno()) << (Roteiro.Textos().empty() ? "" : Roteiro.Textos().back());
  EXPECT_EQ(Sessao.Valor("select VALOREMABERTOPARCELA from PARCPAGARRECEBER where PK = 11"),
            Cnab240 ? "333.33" : "0.00");
  EXPECT_EQ(Sessao.Valor("select count(*) from BAIXAPAGARRECEBER"), Cnab240 ? "0" : "1");
  EXPECT_EQ(Sessao.Valor("select FK_STATUS from P_STATUSBOLETO(950)"), "2");
}

// Instructions on the three boletos sent (Bradesco 400): a due-date change
// to 10/05/2027 and a protest on the first, a rebate of 10,00 on the second,
// a write-off request on the third; one incomplete and one repeated are
// refused. The next remittance carries the four with the bank's commands
// (06, 09, 04, 02), the new due date and the rebate, and leaves none
// pending.
TEST_F(CobrancaBoletos, InstrucoesNosBoletosEnviadosVaoNaProximaRemessa) {
  ASSERT_TRUE(TDMBoletos().GeraBoletos(100, 7));
  {
    TCobrancaBoletos Cobranca;
    Cobranca.AbreRemessa(7);
    ASSERT_FALSE(Cobranca.GeraRemessa(Pasta.Caminho().string()).empty());
  }
  TCobrancaBoletos Cobranca;
  Cobranca.AbreRemessa(7);
  Cobranca.AbreEnviados();
  EXPECT_EQ(Cobranca.cdsBoletosRemessa.RecordCount(), 0);
  ASSERT_EQ(Cobranca.cdsBoletosEnviados.RecordCount(), 3);
  const TDateTime Maio = EncodeDate(2027, 5, 10);
  const struct {
    const char* Caso;
    int Boleto, Tipo;
    TDateTime Vencimento;
    const char* Abatimento;
    bool Grava;
    const char* Mensagem;
  } Casos[] = {
      {"alteração de vencimento", 0, 2, Maio, "0", true, ""},
      {"protesto", 0, 4, 0, "0", true, ""},
      {"abatimento sem valor", 1, 3, 0, "0", false,
       "Informe um abatimento maior que zero e menor que o valor do boleto."},
      {"abatimento", 1, 3, 0, "10", true, ""},
      {"pedido de baixa", 2, 1, 0, "0", true, ""},
      {"vencimento sem data", 2, 2, 0, "0", false, "Informe o novo vencimento do boleto."},
      {"segunda alteração pendente", 0, 2, Maio, "0", false, "O boleto já tem esta instrução à espera da remessa."},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    const size_t Antes = Roteiro.Textos().size();
    Cobranca.cdsBoletosEnviados.First();
    Cobranca.cdsBoletosEnviados.MoveBy(C.Boleto);
    EXPECT_EQ(Cobranca.RegistraInstrucao(C.Tipo, C.Vencimento, Currency::DeTexto(C.Abatimento)), C.Grava);
    if (C.Grava) {
      EXPECT_EQ(Roteiro.Textos().size(), Antes);
    } else {
      ASSERT_GT(Roteiro.Textos().size(), Antes);
      EXPECT_NE(Roteiro.Textos()[Antes].find(C.Mensagem), std::string::npos) << Roteiro.Textos()[Antes];
    }
  }
  EXPECT_EQ(Sessao.Linhas("select I.TIPO, I.NOVOVENCIMENTO, I.VALORABATIMENTO, I.FK_EMPRESAS from INSTRUCOESBOLETOS I"
                          " order by I.PK"),
            (TLinhas{{"2", "10/05/2027", "null", "1"},
                     {"4", "null", "null", "1"},
                     {"3", "null", "10.00", "1"},
                     {"1", "null", "null", "1"}}));

  Cobranca.AbreRemessa(7);
  ASSERT_EQ(Cobranca.cdsBoletosRemessa.RecordCount(), 4);
  const std::string Arquivo = Cobranca.GeraRemessa(Pasta.Caminho().string());
  ASSERT_FALSE(Arquivo.empty()) << (Roteiro.Textos().empty() ? "" : Roteiro.Textos().back());
  std::vector<std::string> Comandos;
  for (const std::string& L : LeArquivoRetorno(Arquivo))
    if (L.starts_with('1'))
      Comandos.push_back(Posicoes(L, 109, 110) + " " + Posicoes(L, 121, 126) + " " + Posicoes(L, 206, 218));
  std::sort(Comandos.begin(), Comandos.end());
  EXPECT_EQ(Comandos, (std::vector<std::string>{"02 100427 0000000000000", "04 100327 0000000001000",
                                                "06 100527 0000000000000", "09 100227 0000000000000"}));
  EXPECT_EQ(Sessao.Linhas("select SEQUENCIA, QUANTIDADE, VALORTOTAL from REMESSABOLETOS order by PK"),
            (TLinhas{{"1", "3", "1000.00"}, {"2", "4", "0.00"}}));
  EXPECT_EQ(Sessao.Valor("select count(*) from INSTRUCOESBOLETOS where FK_REMESSABOLETOS is null"), "0");
  Cobranca.AbreRemessa(7);
  EXPECT_EQ(Cobranca.cdsBoletosRemessa.RecordCount(), 0);  // nothing new to send
}

// Whatever a client sends, the database keeps an instruction whole and on a
// sent boleto of its company.
TEST_F(CobrancaBoletos, InstrucaoSoEmBoletoEnviadoDaEmpresa) {
  ASSERT_TRUE(TDMBoletos().GeraBoletos(100, 7));
  Sessao.Executa({
      "update or insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 1) matching (PK)",
      "insert into HISTORICOBOLETO (FK_BOLETOS, FK_STATUSBOLETO, DATA)"
      " select PK, 2, current_date from BOLETOS where PK < (select max(PK) from BOLETOS)",
  });
  const std::string Enviado = Sessao.Valor("select min(PK) from BOLETOS");
  const std::string NaoEnviado = Sessao.Valor("select max(PK) from BOLETOS");
  const struct {
    const char* Caso;
    std::string Valores;
    const char* Mensagem;
  } Casos[] = {
      {"boleto de outra empresa", "2, " + Enviado + ", 1, null, null", "O boleto não é da empresa da instrução."},
      {"boleto não enviado", "1, " + NaoEnviado + ", 1, null, null",
       "Só um boleto enviado ao banco recebe instruções."},
      {"tipo desconhecido", "1, " + Enviado + ", 5, null, null", "Instrução sem o tipo"},
      {"vencimento sem data", "1, " + Enviado + ", 2, null, null", "Instrução sem o tipo"},
      {"abatimento negativo", "1, " + Enviado + ", 3, null, -1", "Instrução sem o tipo"},
      {"instrução completa", "1, " + Enviado + ", 3, null, 5", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    std::string Erro;
    try {
      Sessao.Executa(
          {"insert into INSTRUCOESBOLETOS (FK_EMPRESAS, FK_BOLETOS, TIPO, NOVOVENCIMENTO, VALORABATIMENTO)"
           " values (" +
           C.Valores + ")"});
    } catch (const std::exception& E) {
      Erro = E.what();
    }
    if (*C.Mensagem == 0)
      EXPECT_EQ(Erro, "");
    else
      EXPECT_NE(Erro.find(C.Mensagem), std::string::npos) << Erro;
  }
  EXPECT_EQ(Sessao.Valor("select count(*) from INSTRUCOESBOLETOS"), "1");
}

// A file the layout refuses (a payer's CNPJ with letters) stops with the
// layout's message: no file, nothing stored, no boleto marked sent.
TEST_F(CobrancaBoletos, RemessaRecusadaPeloLeiauteNaoMarcaNada) {
  ASSERT_TRUE(TDMBoletos().GeraBoletos(100, 7));
  Sessao.Executa({"update ENTIDADES set CNPJ = '12ABC345000188' where PK = 41"});
  TCobrancaBoletos Cobranca;
  Cobranca.AbreRemessa(7);
  EXPECT_EQ(Cobranca.GeraRemessa(Pasta.Caminho().string()), "");
  ASSERT_EQ(Roteiro.Textos().size(), 1u);
  EXPECT_TRUE(Roteiro.Textos()[0].starts_with("O arquivo de remessa do banco ")) << Roteiro.Textos()[0];
  EXPECT_NE(Roteiro.Textos()[0].find("tem letras."), std::string::npos) << Roteiro.Textos()[0];
  EXPECT_TRUE(std::filesystem::is_empty(Pasta.Caminho()));
  EXPECT_EQ(Sessao.Valor("select count(*) from REMESSABOLETOS"), "0");
  EXPECT_EQ(StatusBoletos(), "111");
}

// Whatever a client sends, the database keeps a file to its company: a
// remittance on another company's portfolio, another company's boleto in a
// remittance or a return, a return on another company's account.
TEST_F(CobrancaBoletos, ArquivosSoDaEmpresaDoArquivo) {
  Sessao.Executa({
      "update or insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 1) matching (PK)",
      "insert into CONTACORRENTE (PK, FK_AGENCIAS, FK_EMPRESAS, CONTACORRENTE) values (2, 1, 2, '99999')",
      "insert into CARTEIRASCONTACORRENTE (PK, FK_CONTACORRENTE, CODIGO) values (8, 2, 9)",
      "insert into BOLETOS (PK, FK_EMPRESAS, FK_CARTEIRASCONTACORRENTE, NOSSONUMERO, VALOR) values (900, 2, 8, '1', 10)",
      "insert into BOLETOS (PK, FK_EMPRESAS, FK_CARTEIRASCONTACORRENTE, NOSSONUMERO, VALOR) values (901, 1, 7, '1', 10)",
      "insert into REMESSABOLETOS (PK, FK_EMPRESAS, FK_CARTEIRASCONTACORRENTE, SEQUENCIA) values (1, 1, 7, 1)",
      "insert into RETORNOBOLETOS (PK, FK_EMPRESAS, FK_CONTACORRENTE, CODIGOBANCO, SEQUENCIA, HASHCONTEUDO)"
      " values (1, 1, 1, 237, 1, 'a')",
  });
  const struct {
    const char* Caso;
    const char* Sql;
    const char* Mensagem;
  } Casos[] = {
      {"remessa na carteira de outra empresa",
       "insert into REMESSABOLETOS (PK, FK_EMPRESAS, FK_CARTEIRASCONTACORRENTE, SEQUENCIA) values (2, 1, 8, 1)",
       "A conta corrente não é da empresa do arquivo."},
      {"retorno na conta de outra empresa",
       "insert into RETORNOBOLETOS (PK, FK_EMPRESAS, FK_CONTACORRENTE, CODIGOBANCO, SEQUENCIA, HASHCONTEUDO)"
       " values (2, 1, 2, 237, 2, 'b')",
       "A conta corrente não é da empresa do arquivo."},
      {"boleto de outra empresa na remessa",
       "insert into REMESSABOLETOSTITULOS (FK_REMESSABOLETOS, FK_BOLETOS, VALOR) values (1, 900, 10)",
       "O boleto não é da empresa do arquivo."},
      {"boleto de outra empresa no retorno",
       "insert into RETORNOBOLETOSTITULOS (FK_RETORNOBOLETOS, FK_BOLETOS, SITUACAO) values (1, 900, 'L')",
       "O boleto não é da empresa do arquivo."},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    std::string Erro;
    try {
      Sessao.Executa({C.Sql});
    } catch (const std::exception& E) {
      Erro = E.what();
    }
    EXPECT_NE(Erro.find(C.Mensagem), std::string::npos) << Erro;
  }
  // The company's own boleto goes in and is marked sent.
  Sessao.Executa({"insert into REMESSABOLETOSTITULOS (FK_REMESSABOLETOS, FK_BOLETOS, VALOR) values (1, 901, 10)"});
  EXPECT_EQ(Sessao.Valor("select FK_STATUS from P_STATUSBOLETO(901)"), "2");
  EXPECT_EQ(Sessao.Valor("select S.FK_STATUS from P_STATUSBOLETO(900) S"), "null");
}

INSTANTIATE_TEST_SUITE_P(Bancos, CobrancaPorBanco, ::testing::ValuesIn(Bancos),
                         [](const ::testing::TestParamInfo<TBancoCobranca>& I) { return std::string(I.param.Nome); });

// Both screens by their routines, typed and clicked as a clerk does: the
// account, portfolio and folder, the list of the boletos to send with one
// unmarked by the space bar, the file written with the two marked; then the
// return file read, its records shown, confirmed.
TEST_F(CobrancaBoletos, TelasDeRemessaERetorno) {
  ASSERT_TRUE(TDMBoletos().GeraBoletos(100, 7));
  DefineAberturaRotinas(AbreRotinaPorNome);
  const auto Escolhe = [](TCustomForm& F) {
    DigitaNaCaixa(F, "DbLCBContaCorrente", "39232");
    DigitaNaCaixa(F, "DbLCBCarteira", "9");
  };
  int Listados = -1;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    EXPECT_EQ(F.Caption(), "Remessa de Boletos");
    EXPECT_LE(F.Width(), 1366);
    EXPECT_LE(F.Height(), 768);
    Escolhe(F);
    DigitaNoCampo(F, "EDPastaRemessa", Pasta.Caminho().string());
    ClicaEm(F, "BtnPesquisa");
    TClientDataSet& Lista = DadosDaGrade(F, "DBGBoletos");
    Listados = Lista.RecordCount();
    Lista.Last();
    TDriverSemJanela::Pressiona(' ');
    ClicaEm(F, "BtnGeraRemessa");
    ClicaEm(F, "BtnSair");
  });
  AbreRotinaNomeada("AbreRemessaBoletos", nullptr, 0);
  EXPECT_EQ(Listados, 3);
  ASSERT_FALSE(Roteiro.Textos().empty());
  const std::string Nome = Sessao.Valor("select NOMEARQUIVO from REMESSABOLETOS");
  EXPECT_EQ(Roteiro.Textos()[0], "Arquivo de remessa " + Nome + " (sequência 1) gerado.");
  EXPECT_EQ(Sessao.Valor("select QUANTIDADE from REMESSABOLETOS"), "2");
  EXPECT_EQ(StatusBoletos(), "221");
  // The third installment's boleto still waits; the first two go back in a return.
  std::vector<std::string> Remessa = LeArquivoRetorno(Pasta.Arquivo(Nome));
  ASSERT_EQ(Remessa.size(), 4u);
  Remessa.insert(Remessa.end() - 1, Remessa[2]);
  const std::string ArquivoRetorno = Pasta.Arquivo("CB010101.RET");
  GravaArquivoRemessa(ArquivoRetorno, RetornoDaRemessa(Remessa));

  std::vector<std::string> Linhas;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    EXPECT_EQ(F.Caption(), "Retorno de Boletos");
    EXPECT_LE(F.Width(), 1366);
    EXPECT_LE(F.Height(), 768);
    Escolhe(F);
    DigitaNoCampo(F, "EDArquivoRetorno", ArquivoRetorno);
    ClicaEm(F, "BtnLeRetorno");
    TClientDataSet& Registros = DadosDaGrade(F, "DBGRegistros");
    for (Registros.First(); !Registros.Eof(); Registros.Next())
      Linhas.push_back(
          Registros.FieldByName("PARCELA").AsString() + "|" + Registros.FieldByName("SITUACAO").AsString() + "|" +
          Registros.FieldByName("VALORPAGO").DisplayText() + "|" + Registros.FieldByName("JUROS").DisplayText() + "|" +
          Registros.FieldByName("OBSERVACAO").AsString());
    ClicaEm(F, "BtnConfirmaRetorno");
    ClicaEm(F, "BtnSair");
  });
  AbreRotinaNomeada("AbreRetornoBoletos", nullptr, 0);
  EXPECT_EQ(Linhas, (std::vector<std::string>{"000123-1/3|Pago|338,33|5,00|", "000123-2/3|Rejeitado|0,00|0,00|",
                                              "000123-2/3|Baixado|0,00|0,00|"}));
  EXPECT_EQ(Roteiro.Textos().back(), "Retorno importado: 3 registro(s), 1 parcela(s) baixada(s).");
  EXPECT_EQ(StatusBoletos(), "671");
  EXPECT_EQ(Sessao.Valor("select VALOREMABERTOPARCELA from PARCPAGARRECEBER where PK = 11"), "0.00");
}

// The remittance screen with the three boletos sent: nothing to send, the
// sent ones listed; the second gets a rebate of 10,00 and the first a due
// date change (refused until its date is typed), chosen by arrow keys and
// clicks; both go in the remittance written next.
TEST_F(CobrancaBoletos, TelaDeRemessaRegistraInstrucoes) {
  ASSERT_TRUE(TDMBoletos().GeraBoletos(100, 7));
  {
    TCobrancaBoletos Cobranca;
    Cobranca.AbreRemessa(7);
    ASSERT_FALSE(Cobranca.GeraRemessa(Pasta.Caminho().string()).empty());
  }
  const std::string Primeiro = Sessao.Valor("select min(PK) from BOLETOS");
  const std::string Segundo = Sessao.Valor("select min(PK) from BOLETOS where PK > " + Primeiro);
  DefineAberturaRotinas(AbreRotinaPorNome);
  int ParaEnviar = -1, Enviados = -1, ComInstrucoes = -1;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    EXPECT_LE(F.Height(), 768);
    DigitaNaCaixa(F, "DbLCBContaCorrente", "39232");
    DigitaNaCaixa(F, "DbLCBCarteira", "9");
    DigitaNoCampo(F, "EDPastaRemessa", Pasta.Caminho().string());
    ClicaEm(F, "BtnPesquisa");
    ParaEnviar = DadosDaGrade(F, "DBGBoletos").RecordCount();
    Enviados = DadosDaGrade(F, "DBGEnviados").RecordCount();
    auto& Instrucao = *TDriverSemJanela::Procura<TKvDbRadioGroup>(F, "RGInstrucao");
    ClicaEm(F, "DBGEnviados");
    TDriverSemJanela::Pressiona(Teclas::VK_HOME);
    TDriverSemJanela::Pressiona(Teclas::VK_DOWN);
    TDriverSemJanela::Clica(*Instrucao.Botao(2));
    DigitaNoCampo(F, "EDAbatimento", "10,00");
    ClicaEm(F, "BtnRegistraInstrucao");
    ClicaEm(F, "DBGEnviados");
    TDriverSemJanela::Pressiona(Teclas::VK_HOME);
    TDriverSemJanela::Clica(*Instrucao.Botao(1));
    ClicaEm(F, "BtnRegistraInstrucao");
    DigitaNoCampo(F, "EDNovoVencimento", "10/05/2027");
    ClicaEm(F, "BtnRegistraInstrucao");
    ComInstrucoes = DadosDaGrade(F, "DBGBoletos").RecordCount();
    ClicaEm(F, "BtnGeraRemessa");
    ClicaEm(F, "BtnSair");
  });
  AbreRotinaNomeada("AbreRemessaBoletos", nullptr, 0);
  EXPECT_EQ(ParaEnviar, 0);
  EXPECT_EQ(Enviados, 3);
  EXPECT_EQ(ComInstrucoes, 2);
  ASSERT_EQ(Roteiro.Textos().size(), 5u);
  EXPECT_EQ(Roteiro.Textos()[0], "Não existem boletos a enviar nesta carteira.");
  EXPECT_EQ(Roteiro.Textos()[1], "Instrução registrada para a próxima remessa.");
  EXPECT_EQ(Roteiro.Textos()[2], "Informe o novo vencimento do boleto.");
  EXPECT_EQ(Roteiro.Textos()[3], "Instrução registrada para a próxima remessa.");
  EXPECT_TRUE(Roteiro.Textos()[4].starts_with("Arquivo de remessa ")) << Roteiro.Textos()[4];
  EXPECT_EQ(Sessao.Linhas("select FK_BOLETOS, TIPO, NOVOVENCIMENTO, VALORABATIMENTO, FK_REMESSABOLETOS"
                          " from INSTRUCOESBOLETOS order by PK"),
            (TLinhas{{Segundo, "3", "null", "10.00", "2"}, {Primeiro, "2", "10/05/2027", "null", "2"}}));
  EXPECT_EQ(Sessao.Valor("select QUANTIDADE from REMESSABOLETOS where SEQUENCIA = 2"), "2");
}
