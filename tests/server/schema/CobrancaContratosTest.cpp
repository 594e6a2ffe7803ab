// Contract billing by pre-invoices and by receivable titles on real rows,
// against values worked by hand: each item's quantity x value of the emission
// date, less the discounts of the billed period at the cent; one document per
// billing due by the limit, and nothing billed twice by either run.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/server/comum/BancoTeste.h"

namespace {

std::string ContratoCobranca(int Pk, int Empresa, int Cliente, const std::string& Inicio, const std::string& Termino,
                             const std::string& Ultima, int Dia, int Meses, const std::string& Referencia) {
  const std::string P = std::to_string(Pk);
  return "insert into CONTRATOS (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DESCRICAO, DATAINICIO, DATATERMINO,"
         " DATAULTIMACOBRANCA, DIAVENCIMENTO, QTDEMESESCOBRANCA, MESREFERENCIACOBRANCA, FORMACOBRANCA) values (" +
         P + ", " + std::to_string(Empresa) + ", " + std::to_string(Cliente) + ", " + P + ", 'CONTRATO " + P +
         "', '" + Inicio + "', " + Termino + ", " + Ultima + ", " + std::to_string(Dia) + ", " +
         std::to_string(Meses) + ", '" + Referencia + "', 'P')";
}

std::string ItemCobranca(int Pk, int Contrato, const std::string& Quantidade) {
  const std::string P = std::to_string(Pk);
  return "insert into ITENSCONTRATO (PK, FK_CONTRATOS, DESCRICAO, QUANTIDADE, REAJUSTA) values (" + P + ", " +
         std::to_string(Contrato) + ", 'SERVICO " + P + "', " + Quantidade + ", 'S')";
}

std::string ValorItem(int Item, int Tipo, const std::string& Data, const std::string& Valor) {
  return "insert into HISTORICOITEMCONTRATO (FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, DATA, VALOR) values (" +
         std::to_string(Item) + ", " + std::to_string(Tipo) + ", '" + Data + "', " + Valor + ")";
}

std::string Ocorrencia(int Item, int Tipo, const std::string& Inicio, const std::string& Termino,
                       const std::string& Percentual, const std::string& Valor) {
  return "insert into OCORRENCIASITEMCONTRATO (FK_ITENSCONTRATO, FK_TIPOOCOCRRENCIAITENSCONTRATO, DATAINICIO,"
         " DATATERMINO, PERCENTUALDESCONTO, VALORDESCONTO) values (" + std::to_string(Item) + ", " +
         std::to_string(Tipo) + ", '" + Inicio + "', " + Termino + ", " + Percentual + ", " + Valor + ")";
}

// Company 1, customers 41 and 42:
// 1: monthly, day 10, previous month, last billed 10/02/2026: due 10/03 for
//    February. Item 11: 2 x 160,00 (changed on 01/03) = 320,00 less 10 % in
//    February = 288,00; item 12: 99,99, its 10 % in April out of range and
//    its 200,00 of 20/03 not yet in force; item 13 cancelled on 31/01.
// 2: quarterly, day 31, current month, never billed: due 31/01 for January
//    to March. Item 21: 3 x 33,33 = 99,99 less 10 % (9,999 -> 10,00) and
//    1,50 = 88,49, unit 29,496667.
// 3: monthly, day 10, next month, never billed, ended 15/03/2026: due 10/01
//    for February and 10/02 for March, 50,00 each; April is after its end.
// 5: every item cancelled: no pre-invoice, but billed up to 10/03.
// 6: already billed on 10/03. Company 2: contract 4 is not its run's.
std::unique_ptr<TBancoTeste> BancoDaCobranca() {
  auto B = std::make_unique<TBancoTeste>(CopiaBancoModelo());
  Executa(B->Banco,
          {"insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (5, 5, 'OUTRO')",
           "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 5)",
           "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (41, 41, 'MARIA', 'S', 1)",
           "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (42, 42, 'JOSE', 'S', 1)",
           ContratoCobranca(1, 1, 41, "2026-01-15", "null", "'2026-02-10'", 10, 1, "A"),
           ItemCobranca(11, 1, "2"), ValorItem(11, 1, "2026-01-15", "150.00"),
           ValorItem(11, 2, "2026-03-01", "160.00"), Ocorrencia(11, 3, "2026-02-01", "'2026-02-28'", "10", "null"),
           ItemCobranca(12, 1, "1"), ValorItem(12, 1, "2026-01-15", "99.99"),
           ValorItem(12, 2, "2026-03-20", "200.00"), Ocorrencia(12, 3, "2026-04-01", "'2026-04-30'", "10", "null"),
           ItemCobranca(13, 1, "1"), ValorItem(13, 1, "2026-01-15", "500.00"),
           Ocorrencia(13, 2, "2026-01-31", "null", "null", "null"),
           ContratoCobranca(2, 1, 42, "2026-01-01", "null", "null", 31, 3, "C"),
           ItemCobranca(21, 2, "3"), ValorItem(21, 1, "2026-01-01", "33.33"),
           Ocorrencia(21, 3, "2026-03-01", "null", "10", "null"), Ocorrencia(21, 3, "2026-01-01", "'2026-01-01'", "null", "1.50"),
           ContratoCobranca(3, 1, 41, "2026-02-01", "'2026-03-15'", "null", 10, 1, "P"),
           ItemCobranca(31, 3, "1"), ValorItem(31, 1, "2026-02-01", "50.00"),
           ContratoCobranca(4, 2, 41, "2026-01-01", "null", "null", 10, 1, "A"),
           ItemCobranca(41, 4, "1"), ValorItem(41, 1, "2026-01-01", "70.00"),
           ContratoCobranca(5, 1, 42, "2026-01-01", "null", "'2026-02-10'", 10, 1, "A"),
           ItemCobranca(51, 5, "1"), ValorItem(51, 1, "2026-01-01", "80.00"),
           Ocorrencia(51, 2, "2026-01-01", "null", "null", "null"),
           ContratoCobranca(6, 1, 42, "2026-01-01", "null", "'2026-03-10'", 10, 1, "A"),
           ItemCobranca(61, 6, "1"), ValorItem(61, 1, "2026-01-01", "90.00")});
  return B;
}

void GeraPreNotas(TBancoTeste& B, int Cliente, int Contrato) {
  Executa(B.Banco, {"execute procedure P_GERAPRENOTACONTRATOS(1, " + std::to_string(Cliente) + ", " +
                        std::to_string(Contrato) + ", '2026-03-05', '2026-03-31')"});
}

TLinhas PreNotas(TBancoTeste& B) {
  return Linhas(B.Banco,
                "select P.FK_EMPRESAS, P.FK_ENTIDADES, P.DATA, P.CANCELADO, P.VALORSERVICO, P.VALORTOTAL,"
                " I.CODIGOITEM, I.FK_ITENSCONTRATO, I.DESCRICAOPRODUTO, I.QUANTIDADE, I.VALORUNITARIO, I.VALORTOTAL"
                " from PRENOTA P join ITENSPRENOTA I on I.FK_PRENOTA = P.PK order by P.PK, I.CODIGOITEM");
}

TLinhas UltimasCobrancas(TBancoTeste& B) {
  return Linhas(B.Banco, "select PK, DATAULTIMACOBRANCA from CONTRATOS order by PK");
}

const TLinhas PreNotasDoMes{
    {"1", "41", "05/03/2026", "N", "387.99", "387.99", "1", "11", "SERVICO 11", "2.000000", "144.000000", "288.00"},
    {"1", "41", "05/03/2026", "N", "387.99", "387.99", "2", "12", "SERVICO 12", "1.000000", "99.990000", "99.99"},
    {"1", "42", "05/03/2026", "N", "88.49", "88.49", "1", "21", "SERVICO 21", "3.000000", "29.496667", "88.49"},
    {"1", "41", "05/03/2026", "N", "50.00", "50.00", "1", "31", "SERVICO 31", "1.000000", "50.000000", "50.00"},
    {"1", "41", "05/03/2026", "N", "50.00", "50.00", "1", "31", "SERVICO 31", "1.000000", "50.000000", "50.00"}};

const TLinhas CobrancasDoMes{{"1", "10/03/2026"}, {"2", "31/01/2026"}, {"3", "10/02/2026"},
                             {"4", "null"},       {"5", "10/03/2026"}, {"6", "10/03/2026"}};

TEST(PreNotasContratos, CobraOQueVenceNoLimiteUmaVez) {
  auto B = BancoDaCobranca();
  for (int Vez = 0; Vez < 2; ++Vez) {
    GeraPreNotas(*B, 0, 0);
    EXPECT_EQ(PreNotas(*B), PreNotasDoMes) << "run " << Vez + 1;
    EXPECT_EQ(UltimasCobrancas(*B), CobrancasDoMes) << "run " << Vez + 1;
  }
  EXPECT_EQ(Linhas(B->Banco, "select count(distinct CODIGO), count(*) from PRENOTA where CODIGO > 0"),
            (TLinhas{{"4", "4"}}));
}

// A customer or a contract narrows the run; the rest stays due for a later
// run, which bills it without billing the first part again.
TEST(PreNotasContratos, ClienteEContratoEscolhidos) {
  auto B = BancoDaCobranca();
  GeraPreNotas(*B, 42, 0);
  EXPECT_EQ(PreNotas(*B), (TLinhas{PreNotasDoMes[2]}));
  GeraPreNotas(*B, 0, 3);
  EXPECT_EQ(PreNotas(*B), (TLinhas{PreNotasDoMes[2], PreNotasDoMes[3], PreNotasDoMes[4]}));
  GeraPreNotas(*B, 0, 0);
  EXPECT_EQ(Linhas(B->Banco, "select count(*), sum(VALORTOTAL) from PRENOTA"), (TLinhas{{"4", "576.48"}}));
  EXPECT_EQ(UltimasCobrancas(*B), CobrancasDoMes);
}

TLinhas Titulos(TBancoTeste& B) {
  return Linhas(B.Banco,
                "select T.PAGARRECEBER, T.FK_EMPRESAS, T.FK_ENTIDADES, T.FK_CONTRATOS, T.DATAEMISSAO, T.DOCUMENTO,"
                " T.QUANTIDADEPARCELAS, T.VALORTOTAL, P.NUMERODAPARCELA, P.DOCUMENTOPARCELA, P.DATAVENCIMENTO,"
                " P.VALORPARCELA, P.VALOREMABERTOPARCELA"
                " from TITULOPAGARRECEBER T join PARCPAGARRECEBER P on P.FK_TITULOPAGARRECEBER = T.PK order by T.PK");
}

// The same billings as receivable titles of one installment due on the
// billing's due date; a second titles run and a pre-invoice run afterwards
// bill nothing again.
TEST(TitulosContratos, UmTituloPorCobrancaUmaVez) {
  auto B = BancoDaCobranca();
  const TLinhas Esperados{
      {"R", "1", "41", "1", "05/03/2026", "CT1", "1", "387.99", "1", "CT1-1/1", "10/03/2026", "387.99", "387.99"},
      {"R", "1", "42", "2", "05/03/2026", "CT2", "1", "88.49", "1", "CT2-1/1", "31/01/2026", "88.49", "88.49"},
      {"R", "1", "41", "3", "05/03/2026", "CT3", "1", "50.00", "1", "CT3-1/1", "10/01/2026", "50.00", "50.00"},
      {"R", "1", "41", "3", "05/03/2026", "CT3", "1", "50.00", "1", "CT3-1/1", "10/02/2026", "50.00", "50.00"}};
  for (int Vez = 0; Vez < 2; ++Vez) {
    Executa(B->Banco, {"execute procedure P_GERATITULOSRECEBERCONTRATOS(1, 0, 0, '2026-03-05', '2026-03-31')"});
    EXPECT_EQ(Titulos(*B), Esperados) << "run " << Vez + 1;
    EXPECT_EQ(UltimasCobrancas(*B), CobrancasDoMes) << "run " << Vez + 1;
  }
  GeraPreNotas(*B, 0, 0);
  EXPECT_TRUE(PreNotas(*B).empty());
}

// The billing run by each contract's billing form: contract 1 by pre-invoice
// only, 2 by title only, 3 by invoice (its pre-invoices with their titles).
TEST(FaturamentoContratos, CadaContratoPelaSuaFormaDeCobranca) {
  auto B = BancoDaCobranca();
  Executa(B->Banco, {"update CONTRATOS set FORMACOBRANCA = 'B' where PK = 2",
                     "update CONTRATOS set FORMACOBRANCA = 'N' where PK = 3"});
  for (int Vez = 0; Vez < 2; ++Vez) {
    Executa(B->Banco, {"execute procedure P_GERAFATURAMENTOCONTRATOS(1, 0, 0, '2026-03-05', '2026-03-31')"});
    EXPECT_EQ(PreNotas(*B), (TLinhas{PreNotasDoMes[0], PreNotasDoMes[1], PreNotasDoMes[3], PreNotasDoMes[4]}))
        << "run " << Vez + 1;
    EXPECT_EQ(Linhas(B->Banco, "select T.FK_CONTRATOS, T.DOCUMENTO, T.VALORTOTAL, P.DATAVENCIMENTO,"
                               " N.VALORTOTAL from TITULOPAGARRECEBER T"
                               " join PARCPAGARRECEBER P on P.FK_TITULOPAGARRECEBER = T.PK"
                               " left join PRENOTA N on N.PK = T.FK_PRENOTA order by T.PK"),
              (TLinhas{{"2", "CT2", "88.49", "31/01/2026", "null"},
                       {"3", "CT3", "50.00", "10/01/2026", "50.00"},
                       {"3", "CT3", "50.00", "10/02/2026", "50.00"}}))
        << "run " << Vez + 1;
    EXPECT_EQ(UltimasCobrancas(*B), CobrancasDoMes) << "run " << Vez + 1;
  }
}

// A line the database refuses halfway through the run undoes the whole run:
// no pre-invoice, no title, and every contract still due.
TEST(FaturamentoContratos, RecusaNoMeioDesfazTudo) {
  auto B = BancoDaCobranca();
  Executa(B->Banco, {"create exception E_TESTE_LINHA 'linha recusada'",
                     "create trigger T_TESTE_RECUSA for ITENSPRENOTA active before insert as begin"
                     " if (new.FK_ITENSCONTRATO = 31) then exception E_TESTE_LINHA; end"});
  const TLinhas Antes = UltimasCobrancas(*B);
  EXPECT_THROW(Executa(B->Banco, {"execute procedure P_GERAFATURAMENTOCONTRATOS(1, 0, 0, '2026-03-05', '2026-03-31')"}),
               EKvErroBanco);
  EXPECT_TRUE(PreNotas(*B).empty());
  EXPECT_EQ(Linhas(B->Banco, "select count(*) from TITULOPAGARRECEBER"), (TLinhas{{"0"}}));
  EXPECT_EQ(UltimasCobrancas(*B), Antes);
}

}  // namespace
