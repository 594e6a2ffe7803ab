// The business tables on a real database: the balance of the batches by
// stock place, what a deletion takes with it or refuses, exact decimals and
// the code rows the routines rely on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/db/ErroBanco.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

// Product 1 with its variant 10; stock places 1 and 2 of company 1; batches
// 100, 101 and 102 of the variant.
class TabelasNegocio : public ::testing::Test {
protected:
  void SetUp() override {
    Conexao = std::make_unique<TBancoTeste>(CopiaBancoModelo());
    Executa(Banco(),
            {"insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, '0001', 'Parafuso')",
             "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (10, 1, '0001', 'Parafuso')",
             "insert into ESTOQUE (PK, FK_EMPRESAS, CODIGOESTOQUE, DESCRICAO) values (1, 1, 1, 'Loja')",
             "insert into ESTOQUE (PK, FK_EMPRESAS, CODIGOESTOQUE, DESCRICAO) values (2, 1, 2, 'Depósito')",
             "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (100, 1, 10, 'L100')",
             "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (101, 1, 10, 'L101')",
             "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (102, 1, 10, 'L102')"});
  }

  TKvDataBase& Banco() { return Conexao->Banco; }

  // The rows of a table, or those of a condition ("TABLE where ...").
  int Conta(const std::string& Tabela) {
    return std::stoi(Linhas(Banco(), "select count(*) from " + Tabela).at(0).at(0));
  }

  // The SQL code of the statement's failure; 0 when it worked.
  int CodigoDoErro(const std::string& Comando) {
    try {
      Executa(Banco(), {Comando});
      return 0;
    } catch (const EKvErroBanco& E) {
      return E.SQLCode();
    }
  }

  std::unique_ptr<TBancoTeste> Conexao;
};

TEST_F(TabelasNegocio, SaldoDoLoteEmCadaEstoqueSaoEntradasMenosSaidas) {
  Executa(Banco(),
          {// Batch 100: 10.5 in, 3.25 out in place 1; a transfer of 2.000001 from place 1 to place 2.
           "insert into MOVTOLOTEPRODUTO (PK, FK_LOTEPRODUTO, FK_ESTOQUE, ENTRADASAIDA, ORDEMLANCAMENTO, QUANTIDADE)"
           " values (1, 100, 1, 'E', 1, 10.5)",
           "insert into MOVTOLOTEPRODUTO (PK, FK_LOTEPRODUTO, FK_ESTOQUE, ENTRADASAIDA, ORDEMLANCAMENTO, QUANTIDADE)"
           " values (2, 100, 1, 'S', 1, 3.25)",
           "insert into MOVTOLOTEPRODUTO (PK, FK_LOTEPRODUTO, FK_ESTOQUE, ENTRADASAIDA, ORDEMLANCAMENTO, QUANTIDADE)"
           " values (3, 100, 1, 'S', 1, 2.000001)",
           "insert into MOVTOLOTEPRODUTO (PK, FK_LOTEPRODUTO, FK_ESTOQUE, ENTRADASAIDA, ORDEMLANCAMENTO, QUANTIDADE)"
           " values (4, 100, 2, 'E', 2, 2.000001)",
           // Batch 101: more out than in; a movement without a place counts nowhere.
           "insert into MOVTOLOTEPRODUTO (PK, FK_LOTEPRODUTO, FK_ESTOQUE, ENTRADASAIDA, ORDEMLANCAMENTO, QUANTIDADE)"
           " values (5, 101, 2, 'E', 1, 1)",
           "insert into MOVTOLOTEPRODUTO (PK, FK_LOTEPRODUTO, FK_ESTOQUE, ENTRADASAIDA, ORDEMLANCAMENTO, QUANTIDADE)"
           " values (6, 101, 2, 'S', 1, 4)",
           "insert into MOVTOLOTEPRODUTO (PK, FK_LOTEPRODUTO, ENTRADASAIDA, ORDEMLANCAMENTO, QUANTIDADE)"
           " values (7, 101, 'E', 1, 50)"});
  // Batch 102 has no movement and no row.
  EXPECT_EQ(Linhas(Banco(), "select FK_LOTEPRODUTO, FK_ESTOQUE, SALDO from V_SALDOLOTEPRODUTO"
                            " order by FK_LOTEPRODUTO, FK_ESTOQUE"),
            (TLinhas{{"100", "1", "5.249999"}, {"100", "2", "2.000001"}, {"101", "2", "-3.000000"}}));

  // The balance follows the movements: an exit deleted is back in stock.
  Executa(Banco(), {"delete from MOVTOLOTEPRODUTO where PK = 6"});
  EXPECT_EQ(Linhas(Banco(), "select SALDO from V_SALDOLOTEPRODUTO where FK_LOTEPRODUTO = 101 and FK_ESTOQUE = 2"),
            TLinhas{{"1.000000"}});
}

// A detail that travels nested in its master's packet goes with the master,
// at every depth.
TEST_F(TabelasNegocio, DetalhesAninhadosSaoApagadosComOMestre) {
  Executa(Banco(),
          {"insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_SITUACAOPEDIDO, NUMEROPEDIDOVENDA) values (1, 1, 1, 1)",
           "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_GRADEPRODUTOS, QUANTIDADE) values (1, 1, 10, 2)",
           "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA) values (1, 1, 1, 2)",
           "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, NOME) values (1, 1, 'Vendedor')",
           "insert into ITENSVENDEDORPEDIDO (PK, FK_VENDEDORPEDIDOVENDA, FK_ITENSPEDIDOVENDA) values (1, 1, 1)",
           "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOVENDA, NUMEROPARCELAS) values (1, 1, 1)",
           "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA) values (1, 1, 1)",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA) values (1, 1, 1)",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, QUANTIDADEITEM) values (1, 1, 10, 2)",
           "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_NOTAFISCALSAIDA, PAGARRECEBER) values (1, 1, 1, 'R')",
           "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, VALORPARCELA) values (1, 1, 1, 10)"});

  Executa(Banco(), {"delete from PEDIDOVENDA where PK = 1"});
  for (const char* Tabela : {"ITENSPEDIDOVENDA", "ENTREGAPEDIDOVENDA", "VENDEDORPEDIDOVENDA", "ITENSVENDEDORPEDIDO",
                             "DEFINICAOTITULOPEDIDO", "DEFINICAOPARCELASPEDIDO"}) {
    SCOPED_TRACE(Tabela);
    EXPECT_EQ(Conta(Tabela), 0);
  }

  Executa(Banco(), {"delete from NOTAFISCALSAIDA where PK = 1"});
  for (const char* Tabela : {"ITENSNOTAFISCALSAIDA", "TITULOPAGARRECEBER", "PARCPAGARRECEBER"}) {
    SCOPED_TRACE(Tabela);
    EXPECT_EQ(Conta(Tabela), 0);
  }
  EXPECT_EQ(Conta("GRADEPRODUTO"), 1);
}

// A row that other records refer to, outside its own nest, is kept: the
// database refuses its deletion with SQL code -530 and nothing is lost.
TEST_F(TabelasNegocio, RegistroReferenciadoNaoEApagado) {
  Executa(Banco(),
          {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA) values (1, 1, 1)",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, QUANTIDADEITEM) values (1, 1, 10, 2)",
           "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_NOTAFISCALSAIDA, PAGARRECEBER) values (1, 1, 1, 'R')",
           "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, VALORPARCELA) values (1, 1, 1, 10)",
           "insert into BAIXAPAGARRECEBER (PK, FK_EMPRESAS, PAGARRECEBER, VALORPAGOBAIXA) values (1, 1, 'R', 10)",
           "insert into PARCELASPAGASBAIXA (PK, FK_BAIXAPAGARRECEBER, FK_PARCELAPAGARRECEBER, VALORBAIXA)"
           " values (1, 1, 1, 10)",
           "insert into MOVTOLOTEPRODUTO (PK, FK_LOTEPRODUTO, FK_ESTOQUE, ENTRADASAIDA, QUANTIDADE) values (1, 100, 1, 'E', 5)"});
  const struct {
    const char* Comando;
    const char* Restante;  // the row that must still be there
  } Casos[] = {
      {"delete from NOTAFISCALSAIDA where PK = 1", "PARCPAGARRECEBER"},  // a settled installment
      {"delete from PRODUTOS where PK = 1", "GRADEPRODUTO"},             // a variant that was sold
      {"delete from LOTEPRODUTO where PK = 100", "LOTEPRODUTO where PK = 100"},  // a batch with movements
      {"delete from ESTOQUE where PK = 1", "ESTOQUE where PK = 1"},
      {"delete from SITUACAOPEDIDO where PK = 1", "SITUACAOPEDIDO where PK = 1"},
  };
  Executa(Banco(), {"insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_SITUACAOPEDIDO) values (1, 1, 1)"});
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Comando);
    EXPECT_EQ(CodigoDoErro(C.Comando), -530);
    EXPECT_EQ(Conta(C.Restante), 1);
  }
}

// Amounts, quantities and rates come back digit for digit, at the full
// precision of their columns.
TEST_F(TabelasNegocio, DecimaisVoltamExatos) {
  const struct {
    const char* Tabela;
    const char* Coluna;
    const char* Valor;
    const char* Lido;
  } Casos[] = {
      {"PRECOVENDA", "VALOR", "123456789012.123456", "123456789012.123456"},       // numeric(18,6)
      {"PRECOVENDA", "PERCENTUALCOMISSAO", "0.1", "0.1000"},                       // numeric(18,4)
      {"PRECOVENDA", "MARGEMLUCRO", "-9999999.99", "-9999999.99"},                 // numeric(9,2)
      {"PARCPAGARRECEBER", "VALORPARCELA", "123456789012345.67", "123456789012345.67"},  // numeric(18,2)
      {"ESTOQUE", "PERCENTUALVALORIZACAOESTOQUE", "12345.6789", "12345.6789"},     // numeric(9,4)
      {"VALORESMOEDA", "VALOR", "0.000001", "0.000001"},                           // numeric(16,6)
  };
  int Pk = 1000;
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Tabela) + "." + C.Coluna);
    const std::string Chave = std::to_string(++Pk);
    Executa(Banco(), {std::string("insert into ") + C.Tabela + " (PK, " + C.Coluna + ") values (" + Chave + ", " +
                      C.Valor + ")"});
    EXPECT_EQ(Linhas(Banco(), std::string("select ") + C.Coluna + " from " + C.Tabela + " where PK = " + Chave),
              TLinhas{{C.Lido}});
  }
}

// The codes that the routines name exist with the meaning they give them.
TEST_F(TabelasNegocio, LinhasDasTabelasDeCodigo) {
  const struct {
    const char* Consulta;
    const char* Resposta;
  } Casos[] = {
      {"select DESCRICAO from SITUACAOPEDIDO where PK = 1 and CODIGO = 1", "Em Aberto"},
      {"select DESCRICAO from SITUACAOPEDIDO where PK = 3 and CODIGO = 3", "Cancelado"},
      {"select DESCRICAO from SITUACAOPEDIDO where PK = 6 and CODIGO = 6", "Faturado Parcial"},
      {"select count(*) from SITUACAOPEDIDO where PK between 1 and 7", "7"},
      {"select count(*) from SITUACAOORCAMENTO where PK between 1 and 5", "5"},
      {"select DESCRICAO from STATUSPARCPAGARRECEBER where PK = 1", "Em Aberto"},
      {"select DESCRICAO from STATUSPARCPAGARRECEBER where PK = 11", "Baixado"},
      {"select DESCRICAO from STATUSCOTACAO where PK = 1", "Em aberto"},
      {"select DESCRICAO from TIPOPAGAMENTORECEBIMENTO where PK = 1", "Dinheiro"},
      {"select DESCRICAO from TIPOMOVIMENTOCAIXA where PK = 7", "Fechamento"},
      // The freight kind's key gives the NF-e modFrete.
      {"select list(PK || '=' || CODIGO, ' ') from (select PK, CODIGO from TIPOFRETE order by PK)",
       "1=0 2=1 3=2 4=3 5=4 9=9"},
      {"select CODIGO from ORIGEMMERCADORIA where PK = 1", "0"},
      {"select count(*) from SITUACAOTRIBUTARIASIMPLES", "10"},
      {"select CODIGO from MODELODOCUMENTOFISCAL where CODIGO = '55'", "55"},
      // The service invoices' models, each once.
      {"select list(CODIGO, ' ') from (select CODIGO from MODELODOCUMENTOFISCAL where CODIGO in ('22', '998', '999')"
       " order by CODIGO)",
       "22 998 999"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Consulta);
    EXPECT_EQ(Linhas(Banco(), C.Consulta), TLinhas{{C.Resposta}});
  }
}

// Every pair of states has its ICMS rate: the lower rate from the South and
// Southeast (but Espírito Santo) to the other regions and to Espírito Santo,
// the internal rates left at 0 for the installation.
TEST_F(TabelasNegocio, AliquotasIcmsDeTodosOsParesDeEstados) {
  EXPECT_EQ(Linhas(Banco(), "select count(*), count(distinct FK_ESTADOORIGEM * 100 + FK_ESTADODESTINO)"
                            " from ALIQUOTASICMSPORESTADO"),
            (TLinhas{{"729", "729"}}));
  const struct {
    const char *Origem, *Destino, *Aliquota;
  } Casos[] = {
      {"SP", "BA", "7.00"},  {"SP", "ES", "7.00"},  {"BA", "SP", "12.00"}, {"ES", "BA", "12.00"},
      {"RJ", "MG", "12.00"}, {"PR", "SC", "12.00"}, {"RS", "AM", "7.00"},  {"MG", "DF", "7.00"},
      {"GO", "MT", "12.00"}, {"SP", "SP", "0.00"},  {"BA", "BA", "0.00"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Origem) + " -> " + C.Destino);
    EXPECT_EQ(Linhas(Banco(),
                     "select A.ALIQUOTA from ALIQUOTASICMSPORESTADO A"
                     " join ESTADOS O on O.PK = A.FK_ESTADOORIGEM join ESTADOS D on D.PK = A.FK_ESTADODESTINO"
                     " where O.SIGLAESTADOS = :ORIGEM and D.SIGLAESTADOS = :DESTINO",
                     {TValor::Texto(C.Origem), TValor::Texto(C.Destino)}),
              TLinhas{{C.Aliquota}});
  }
  EXPECT_EQ(Linhas(Banco(), "select list(PK || '=' || CODIGO, ' ') from (select PK, CODIGO from TIPOMENSAGEM order by PK)"),
            TLinhas{{"1=1 2=2 3=3"}});
  EXPECT_EQ(Linhas(Banco(), "select DESCRICAO from TIPOMENSAGEM where PK = 1"), TLinhas{{"Mensagem do Produto"}});
  EXPECT_NE(CodigoDoErro("insert into MENSAGEMPADRAO (PK, CODIGOMENSAGEM, FK_TIPOMENSAGEM) values (1, 1, 4)"), 0);
}

// The next code of a CFOP with its sub-code left blank: the highest
// sub-code of the company or group plus one.
TEST_F(TabelasNegocio, ProximoCodigoDaNaturezaFiscal) {
  Executa(Banco(),
          {"insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (2, 2, 'Outro Grupo')",
           "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'OUTRA', 2)",
           "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO) values (1, 1, '5.102.01', 'VENDA')",
           "insert into NATUREZAFISCAL (PK, FK_EMPRESAS, CODIGONATUREZA, DESCRICAO) values (2, 1, '5.102.02', 'VENDA')",
           "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO) values (3, 1, '5.102', 'SEM SUB')",
           "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO) values (4, 2, '5.102.07', 'VENDA')",
           "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO) values (5, 1, '6.102.09', 'FORA')",
           "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO) values (6, 1, '1.102.99', 'COMPRA')",
           "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO) values (7, 1, '1.102.AB', 'COMPRA')"});
  const struct {
    int Empresa, Grupo;
    const char *Digitado, *Proximo;
  } Casos[] = {
      {1, 1, "5.102.", "5.102.03"},   {1, 1, "5.102.  ", "5.102.03"}, {1, 0, "5.102.", "5.102.03"},
      {0, 1, "5.102.", "5.102.02"},   {2, 2, "5.102.", "5.102.08"},   {1, 1, "6.102.", "6.102.10"},
      {1, 1, "5.405.", "5.405.01"},   {1, 1, "1.102.", ""},           {2, 2, "6.102.", "6.102.01"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Digitado) + " in company " + std::to_string(C.Empresa));
    EXPECT_EQ(Linhas(Banco(), "select CRESULT from PROC_PROXCODIGONATUREZAFISCAL(:EMPRESA, :GRUPO, :DIGITADO)",
                     {TValor::Inteiro32(C.Empresa), TValor::Inteiro32(C.Grupo), TValor::Texto(C.Digitado)}),
              TLinhas{{C.Proximo}});
  }
}

}  // namespace
