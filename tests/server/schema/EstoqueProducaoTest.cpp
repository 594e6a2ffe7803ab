// Production rows posted to stock by the database: an input line's exit or
// return, a posting of the order's last phase entering the finished
// product with its lot, a residue's entry, the customer's material through
// the third-party operations, the rows that post nothing, the price an
// input line takes at its date, and a missing operation refusing the save.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/db/ErroBanco.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

// Company 1 with stocks 1 (raw material), 2 (finished goods) and 3 (the
// customers' goods, type 2); operations 1 raw-material exit and 2 entry on
// stock 1, 3 finished-product entry on stock 2, 4 residue entry on stock 1,
// 5 exit and 6 entry of the customers' material on stock 3, all allowing
// negative balances, each set in the production settings; products 1 (made,
// cost 30,00, variant 1), 2 (an input with lots, cost 5,00, variant 2), 3
// (no stock control, variant 3) and 4 (a residue, variant 4), all in UN;
// customer 10; order 100 (code 7) of 10 of variant 1 with phases 1001 (code
// 1) and 1002 (code 2); order 101 (code 8) of the customer's material, its
// first origin the customer, phase 1011; on 01/03 10 of variant 2 entered
// stock 1 at 4,00 (movement 900) with lot 1 of 10.
std::unique_ptr<TBancoTeste> BancoDaProducao() {
  auto B = std::make_unique<TBancoTeste>(CopiaBancoModelo());
  std::vector<std::string> Comandos = {
      "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
      "insert into UNIDADEMEDIDA (PK, FK_EMPRESAS, CODIGOUNIDADE, DESCRICAO) values (1, 1, 'UN', 'UNIDADE')",
      "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (1, 1, 1, 1, 'MP')",
      "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (2, 1, 1, 2, 'ACABADOS')",
      "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (3, 1, 2, 3, 'CLIENTES')",
      "insert into CONFIGURACAOPCP (PK, FK_EMPRESAS, FK_OPFISESTSAIDAMP, FK_OPFISESTENTRADAMP,"
      " FK_OPFISESTENTRADAPRODACABADO, FK_OPFISESTENTRADARESIDUOS, FK_OPFISESTSAIDAMP3OS, FK_OPFISESTENTRADAMP3OS)"
      " values (1, 1, 1, 2, 3, 4, 5, 6)",
      "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, CONTROLAESTOQUE, FK_UNIDADEESTOQUE, PRECOCUSTO)"
      " values (1, 1, 'SUP', 'SUPORTE', 'S', 1, 30)",
      "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, CONTROLAESTOQUE, CONTROLALOTEPRODUTO,"
      " FK_UNIDADEESTOQUE, PRECOCUSTO) values (2, 1, 'CHP', 'CHAPA', 'S', 'S', 1, 5)",
      "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, CONTROLAESTOQUE, FK_UNIDADEESTOQUE, PRECOCUSTO)"
      " values (3, 1, 'COL', 'COLA', 'N', 1, 2.5)",
      "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, CONTROLAESTOQUE, FK_UNIDADEESTOQUE, PRECOCUSTO)"
      " values (4, 1, 'RET', 'RETALHO', 'S', 1, 1)",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'SUP', 'SUPORTE')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (2, 2, 'CHP', 'CHAPA')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (3, 3, 'COL', 'COLA')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (4, 4, 'RET', 'RETALHO')",
      "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, QUANTIDADE, MATERIAPRIMACLIENTE)"
      " values (100, 1, 7, 1, 10, 'N')",
      "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO) values (1001, 100, 1)",
      "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO) values (1002, 100, 2)",
      "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, QUANTIDADE, MATERIAPRIMACLIENTE)"
      " values (101, 1, 8, 1, 5, 'S')",
      "insert into ORIGEMPRODUCAO (FK_ORDEMPRODUCAO, FK_ENTIDADES, QUANTIDADE) values (101, 10, 5)",
      "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO) values (1011, 101, 1)",
      "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_GRADEPRODUTOS, FK_OPFISICAESTOQUE, FK_UNIDADEMEDIDA,"
      " DATALANCAMENTO, QUANTIDADE, VALORTOTAL, VALORUNITARIO, INVENTARIO) values (900, 1, 2, 2, 1, '2026-03-01', 10,"
      " 40, 4, 'N')",
      "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (1, 1, 2, 'L-CHP')",
      "insert into MOVTOLOTEPRODUTO (FK_LOTEPRODUTO, FK_LANCAMENTOESTOQUE, FK_ESTOQUE, QUANTIDADE, ENTRADASAIDA,"
      " ORDEMLANCAMENTO) values (1, 900, 1, 10, 'E', 1)",
  };
  for (int Op = 1; Op <= 6; ++Op) {
    const char* Tipo = Op == 1 || Op == 5 ? "S" : "E";
    const char* Estoque = Op == 3 ? "2" : Op >= 5 ? "3" : "1";
    Comandos.insert(Comandos.begin() + 5,
                    "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
                    " FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO, TIPOBAIXAPRIMEIRO) values (" +
                        std::to_string(Op) + ", 1, " + std::to_string(Op) + ", 'OP" + std::to_string(Op) + "', '" +
                        Tipo + "', " + Estoque + ", 'S', 'A')");
  }
  Executa(B->Banco, Comandos);
  return B;
}

// The production movements, one line each: origin ("I", "A" or "R" and the
// row's key), entity, date, document, operation, variant, quantity, unit
// value and total.
TLinhas MovimentosDaProducao(TBancoTeste& B) {
  return Linhas(B.Banco,
                "select coalesce('I' || FK_INSUMOSCONSUMIDOS, 'A' || FK_APONTAMENTOPRODUCAO, 'R' || FK_RESIDUOSPRODUCAO),"
                " coalesce(FK_ENTIDADES, 0), DATALANCAMENTO, DOCUMENTO, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS,"
                " QUANTIDADE, VALORUNITARIO, VALORTOTAL from LANCAMENTOESTOQUE where PK <> 900 order by PK");
}

// The variant's balance in the stock from its postings.
std::string SaldoNoEstoque(TBancoTeste& B, int Estoque, int Grade) {
  return Linhas(B.Banco,
                "select coalesce(sum(iif(TIPOENTRADASAIDA = 'E', QUANTIDADE, -QUANTIDADE)), 0) from MOVIMENTOESTOQUE"
                " where FK_ESTOQUE = " + std::to_string(Estoque) + " and FK_GRADEPRODUTO = " + std::to_string(Grade))
      .at(0)
      .at(0);
}

void Insumo(TBancoTeste& B, int Pk, int Fase, int Grade, const std::string& Quantidade, const char* Direcao,
            const std::string& Data, const std::string& Preco = "null", const char* Ajuste = "N") {
  Executa(B.Banco, {"insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, QUANTIDADE, AJUSTE,"
                    " ENTRADASAIDA, DATA, PRECOCUSTO) values (" +
                    std::to_string(Pk) + ", " + std::to_string(Fase) + ", " + std::to_string(Grade) + ", " +
                    Quantidade + ", '" + Ajuste + "', '" + Direcao + "', '" + Data + "', " + Preco + ")"});
}

std::string ErroAoExecutar(TBancoTeste& B, const std::string& Comando) {
  try {
    Executa(B.Banco, {Comando});
  } catch (const EKvErroBanco& E) {
    return E.what();
  }
  return {};
}

}  // namespace

// An issue of 2,5 at 4,00 is one exit of 2,5 (10,00) through the raw
// material's exit operation, dated by the line and numbered by the order's
// code; the lot's balance in stock 1 falls by 2,5 once; a change to 3 moves
// the same movement, a deletion removes it and the balances come back.
TEST(EstoqueProducao, BaixaDeInsumoSaiDoEstoqueUmaVez) {
  auto B = BancoDaProducao();
  Insumo(*B, 5001, 1001, 2, "2.5", "S", "2026-03-02", "4");
  Executa(B->Banco, {"insert into MOVTOLOTEPRODUTO (FK_LOTEPRODUTO, FK_INSUMOSCONSUMIDOS, FK_ESTOQUE, QUANTIDADE,"
                     " ENTRADASAIDA, ORDEMLANCAMENTO) values (1, 5001, 1, 2.5, 'S', 1)"});
  EXPECT_EQ(MovimentosDaProducao(*B),
            (TLinhas{{"I5001", "0", "02/03/2026", "7", "1", "2", "2.500000", "4.000000", "10.00"}}));
  EXPECT_EQ(SaldoNoEstoque(*B, 1, 2), "7.500000");
  EXPECT_EQ(Linhas(B->Banco, "select SALDO from LOTEPRODUTO where PK = 1"), (TLinhas{{"7.500000"}}));
  const TLinhas Chave = Linhas(B->Banco, "select PK from LANCAMENTOESTOQUE where FK_INSUMOSCONSUMIDOS = 5001");
  Executa(B->Banco, {"update INSUMOSCONSUMIDOS set QUANTIDADE = 3 where PK = 5001"});
  EXPECT_EQ(MovimentosDaProducao(*B),
            (TLinhas{{"I5001", "0", "02/03/2026", "7", "1", "2", "3.000000", "4.000000", "12.00"}}));
  EXPECT_EQ(Linhas(B->Banco, "select PK from LANCAMENTOESTOQUE where FK_INSUMOSCONSUMIDOS = 5001"), Chave);
  EXPECT_EQ(SaldoNoEstoque(*B, 1, 2), "7.000000");
  Executa(B->Banco, {"delete from INSUMOSCONSUMIDOS where PK = 5001"});
  EXPECT_EQ(MovimentosDaProducao(*B), TLinhas{});
  EXPECT_EQ(SaldoNoEstoque(*B, 1, 2), "10.000000");
  EXPECT_EQ(Linhas(B->Banco, "select SALDO from LOTEPRODUTO where PK = 1"), (TLinhas{{"10.000000"}}));
}

// What each production row posts, case by case.
TEST(EstoqueProducao, CadaLinhaDaProducaoELancamento) {
  const struct {
    const char* Caso;
    std::vector<std::string> Comandos;
    TLinhas Movimentos;
  } Casos[] = {
      {"um ajuste de devolução entra pela operação de entrada",
       {"insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, QUANTIDADE, AJUSTE, ENTRADASAIDA,"
        " DATA, PRECOCUSTO) values (5002, 1001, 2, 2, 'S', 'E', '2026-03-05', 4)"},
       {{"I5002", "0", "05/03/2026", "7", "2", "2", "2.000000", "4.000000", "8.00"}}},
      {"a matéria-prima do cliente sai pela operação de terceiros com o cliente",
       {"insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, QUANTIDADE, AJUSTE, ENTRADASAIDA,"
        " DATA, PRECOCUSTO) values (5003, 1011, 2, 2, 'N', 'S', '2026-03-05', 4)",
        "insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, QUANTIDADE, AJUSTE, ENTRADASAIDA,"
        " DATA, PRECOCUSTO) values (5004, 1011, 2, 0.5, 'N', 'E', '2026-03-06', 4)"},
       {{"I5003", "10", "05/03/2026", "8", "5", "2", "2.000000", "4.000000", "8.00"},
        {"I5004", "10", "06/03/2026", "8", "6", "2", "0.500000", "4.000000", "2.00"}}},
      {"um produto sem controle de estoque não lança",
       {"insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, QUANTIDADE, AJUSTE, ENTRADASAIDA,"
        " DATA) values (5005, 1001, 3, 2, 'N', 'S', '2026-03-05')"},
       {}},
      {"uma linha da nota de compra não lança",
       {"insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, DATAEMISSAO, STATUSNOTA,"
        " INIBELCTOESTOQUE) values (1, 1, 10, 300, '2026-03-05', 'N', 'S')",
        "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_GRADEPRODUTO) values (1, 1, 1, 2)",
        "insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, FK_ITENSNOTAENTRADA, QUANTIDADE,"
        " AJUSTE, ENTRADASAIDA, DATA) values (5006, 1001, 2, 1, 2, 'N', 'S', '2026-03-05')"},
       {}},
      {"um apontamento da fase 1 de duas não lança",
       {"insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, QUANTIDADEPRODUZIDA)"
        " values (3001, 1001, '2026-03-04', 12)"},
       {}},
      {"um apontamento da última fase entra o produto acabado pelo seu custo, na data de término",
       {"insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, DATATERMINO, QUANTIDADEPRODUZIDA)"
        " values (3002, 1002, '2026-03-04', '2026-03-05', 12)"},
       {{"A3002", "0", "05/03/2026", "7", "3", "1", "12.000000", "30.000000", "360.00"}}},
      {"um resíduo entra pela operação de resíduos na data do apontamento, sem valor",
       {"insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, QUANTIDADEPRODUZIDA)"
        " values (3001, 1001, '2026-03-04', 12)",
        "insert into RESIDUOSPRODUCAO (PK, FK_APONTAMENTOPRODUCAO, FK_GRADEPRODUTO, QUANTIDADE) values (1, 3001, 4, 1.5)"},
       {{"R1", "0", "04/03/2026", "7", "4", "4", "1.500000", "null", "0.00"}}},
      {"o término do apontamento leva a data do resíduo",
       {"insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, QUANTIDADEPRODUZIDA)"
        " values (3001, 1001, '2026-03-04', 12)",
        "insert into RESIDUOSPRODUCAO (PK, FK_APONTAMENTOPRODUCAO, FK_GRADEPRODUTO, QUANTIDADE) values (1, 3001, 4, 1.5)",
        "update APONTAMENTOPRODUCAO set DATATERMINO = '2026-03-06' where PK = 3001"},
       {{"R1", "0", "06/03/2026", "7", "4", "4", "1.500000", "null", "0.00"}}},
      {"apagar o apontamento leva os seus movimentos e os dos resíduos",
       {"insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, QUANTIDADEPRODUZIDA)"
        " values (3002, 1002, '2026-03-04', 12)",
        "insert into RESIDUOSPRODUCAO (PK, FK_APONTAMENTOPRODUCAO, FK_GRADEPRODUTO, QUANTIDADE) values (1, 3002, 4, 1.5)",
        "delete from APONTAMENTOPRODUCAO where PK = 3002"},
       {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    auto B = BancoDaProducao();
    Executa(B->Banco, C.Comandos);
    EXPECT_EQ(MovimentosDaProducao(*B), C.Movimentos);
  }
}

// A posting of 12 on the last phase enters 12 of the finished product in
// the finished-goods stock; its lot row saved without a stock takes that
// stock, and the lot shows a balance of 12 there.
TEST(EstoqueProducao, LoteProduzidoTemSaldoNoEstoqueDeAcabados) {
  auto B = BancoDaProducao();
  Executa(B->Banco,
          {"insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, QUANTIDADEPRODUZIDA)"
           " values (3002, 1002, '2026-03-05', 12)",
           "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (2, 1, 1, 'L-SUP')",
           "insert into MOVTOLOTEPRODUTO (FK_LOTEPRODUTO, FK_APONTAMENTOPRODUCAO, QUANTIDADE, ENTRADASAIDA,"
           " ORDEMLANCAMENTO) values (2, 3002, 12, 'E', 1)"});
  EXPECT_EQ(SaldoNoEstoque(*B, 2, 1), "12.000000");
  EXPECT_EQ(Linhas(B->Banco, "select FK_ESTOQUE, SALDO from V_SALDOLOTEPRODUTO where FK_LOTEPRODUTO = 2"),
            (TLinhas{{"2", "12.000000"}}));
  EXPECT_EQ(Linhas(B->Banco, "select SALDO from LOTEPRODUTO where PK = 2"), (TLinhas{{"12.000000"}}));
}

// A line without a price takes the variant's average at its date: 4,00 on
// 05/03, after the entry of 10 at 4,00 on 01/03 (its own exit of 1 leaves 9
// worth 36,00); after the entry of 10 for 60,00 on 10/03 the average is
// (36 + 60) / 19 = 5,052631... = 5,052632, so a line of 1 on 12/03 is worth
// 5,05; a variant without a posting takes its product's cost price; a typed
// price stays.
TEST(EstoqueProducao, InsumoSemPrecoTemOCustoMedioDaData) {
  auto B = BancoDaProducao();
  Executa(B->Banco, {"insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_GRADEPRODUTOS, FK_OPFISICAESTOQUE,"
                     " FK_UNIDADEMEDIDA, DATALANCAMENTO, QUANTIDADE, VALORTOTAL, VALORUNITARIO, INVENTARIO)"
                     " values (901, 1, 2, 2, 1, '2026-03-10', 10, 60, 6, 'N')"});
  Insumo(*B, 5001, 1001, 2, "1", "S", "2026-03-05");
  Insumo(*B, 5002, 1001, 2, "1", "S", "2026-03-12");
  Insumo(*B, 5003, 1001, 3, "1", "S", "2026-03-12");
  Insumo(*B, 5004, 1001, 2, "1", "S", "2026-03-12", "7.25");
  EXPECT_EQ(Linhas(B->Banco, "select PK, PRECOCUSTO from INSUMOSCONSUMIDOS order by PK"),
            (TLinhas{{"5001", "4.000000"}, {"5002", "5.052632"}, {"5003", "2.500000"}, {"5004", "7.250000"}}));
  EXPECT_EQ(Linhas(B->Banco, "select VALORTOTAL from LANCAMENTOESTOQUE where FK_INSUMOSCONSUMIDOS = 5002"),
            (TLinhas{{"5.05"}}));
}

// A needed operation the company has not set refuses the row, naming the
// setting; nothing of it is stored.
TEST(EstoqueProducao, OperacaoNaoConfiguradaRecusaAGravacao) {
  const struct {
    const char* Coluna;
    std::string Comando;
    const char* Legenda;
  } Casos[] = {
      {"FK_OPFISESTSAIDAMP",
       "insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, QUANTIDADE, AJUSTE, ENTRADASAIDA,"
       " DATA) values (5001, 1001, 2, 1, 'N', 'S', '2026-03-05')",
       "Operação Física Estoque de Saída de Matéria Prima / Insumos - Estoque Próprio"},
      {"FK_OPFISESTENTRADAMP3OS",
       "insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, QUANTIDADE, AJUSTE, ENTRADASAIDA,"
       " DATA) values (5001, 1011, 2, 1, 'N', 'E', '2026-03-05')",
       "Operação Física Estoque de Entrada de Matéria Prima / Insumos - Estoque de Clientes"},
      {"FK_OPFISESTENTRADAPRODACABADO",
       "insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, QUANTIDADEPRODUZIDA)"
       " values (3002, 1002, '2026-03-05', 1)",
       "Operação Física Estoque de Entrada de Produtos Acabados"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Coluna);
    auto B = BancoDaProducao();
    Executa(B->Banco, {std::string("update CONFIGURACAOPCP set ") + C.Coluna + " = null"});
    const std::string Erro = ErroAoExecutar(*B, C.Comando);
    EXPECT_NE(Erro.find(std::string("Configure a \"") + C.Legenda + "\" na página Produção"), std::string::npos)
        << Erro;
    EXPECT_EQ(Linhas(B->Banco, "select count(*) from INSUMOSCONSUMIDOS"), (TLinhas{{"0"}}));
    EXPECT_EQ(Linhas(B->Banco, "select count(*) from APONTAMENTOPRODUCAO"), (TLinhas{{"0"}}));
    EXPECT_EQ(MovimentosDaProducao(*B), TLinhas{});
  }
}
