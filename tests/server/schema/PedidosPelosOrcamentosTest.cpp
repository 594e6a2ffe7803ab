// Sales orders made by the database from listed quotations: one per
// quotation with what is still to be ordered, its values scaled to that
// quantity and the header's shares in proportion to the goods taken (worked
// by hand below), the links, the payment definition and the seller; a
// quotation with nothing left makes none; a failure leaves nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/server/comum/BancoTeste.h"

namespace {

std::string Valor(TBancoTeste& B, const std::string& Sql) { return Linhas(B.Banco, Sql).at(0).at(0); }

// Company 1, customer 10 (order observation "ENTREGAR CEDO", delivery
// address kind 4 "RUA B"), seller 1.
// Quotation 20 (situation 2, 10 delivery days, discount 15.00, freight 7.50,
// insurance 3.00, total to pay 155.50, three installments 50.00, 50.00 and
// 55.50 at 30, 60 and 90 days):
//   item 201: 3 at 33.333333, total 100.00, ICMS 18.00 on 100.00, IPI 10.00
//     on 100.00, discount share 10.00, freight share 5.00, gross weight
//     1.000, serial numbers 7 and 8; 1 already in order 1 (item 5, with
//     serial 7), so 2 are left;
//   item 202: 2 at 25.00, total 50.00, 3 delivery days, a user field "COR"
//     (order items have one) and "LADO" (they have none), a breakdown row of
//     12.50 net.
// Quotation 30 (situation 1, total 40.00, two installments of 20.00): item
//   301, 4 at 10.00.
// Quotation 40 (situation 2, stale): item 401 fully in order 1 (item 6).
std::unique_ptr<TBancoTeste> Orcamentos() {
  auto B = std::make_unique<TBancoTeste>(CopiaBancoModelo());
  for (const char* Gerador : {"G_PEDIDOVENDA", "G_ITENSPEDIDOVENDA", "G_VENDEDORPEDIDOVENDA", "G_DEFINICAOTITULOSPEDIDO",
                              "G_DEFINICAOPARCELASPEDIDO"})
    Executa(B->Banco, {std::string("alter sequence ") + Gerador + " restart with 99"});
  Executa(B->Banco,
          {"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
           "insert into CLIENTES (PK, FK_ENTIDADES, OBSPEDIDO) values (10, 10, 'ENTREGAR CEDO')",
           "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, CIDADE)"
           " values (1, 10, 4, 'RUA B', 'LAGES')",
           "insert into VENDEDOR (PK, CODIGO, NOME) values (1, 1, 'ANA')",
           "insert into PARAMETRONUMERACAO (PK, FK_EMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL, ULTIMONUMERO)"
           " values (1, 1, 6, 'S', 900)",
           "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, NOMECAMPO) values (71, 7, 'COR')",
           "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, NOMECAMPO) values (81, 6, 'cor')",
           "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, NOMECAMPO) values (82, 6, 'LADO')",
           "insert into NUMEROSERIEPRODUTO (PK, FK_EMPRESAS, NUMEROSERIE) values (7, 1, 'S7')",
           "insert into NUMEROSERIEPRODUTO (PK, FK_EMPRESAS, NUMEROSERIE) values (8, 1, 'S8')",
           "insert into ORCAMENTO (PK, FK_EMPRESAS, FK_ENTIDADES, FK_VENDEDORES, CODIGO, FK_SITUACAOORCAMENTO,"
           " QUANTIDADEDIASENTREGA, OBSERVACAO, REFERENCIA, PERCDESCONTO, VALORBRUTO, VALORDESCONTO, VALORFRETE,"
           " VALORSEGURO, VALORIPI, TOTALPAGAR, NUMEROPARCELAS)"
           " values (20, 1, 10, 1, 20, 2, 10, 'OBS', 'REF 20', 10, 150, 15, 7.5, 3, 10, 155.5, 3)",
           "insert into ORCAMENTO (PK, FK_EMPRESAS, FK_ENTIDADES, FK_VENDEDORES, CODIGO, FK_SITUACAOORCAMENTO,"
           " VALORBRUTO, TOTALPAGAR, NUMEROPARCELAS) values (30, 1, 10, 1, 30, 1, 40, 40, 2)",
           "insert into ORCAMENTO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, FK_SITUACAOORCAMENTO, TOTALPAGAR)"
           " values (40, 1, 10, 40, 2, 10)",
           "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO,"
           " VALORUNITARIOBRUTO, VALORTOTALITEM, BASEICMS, ALIQUOTAICMS, VALORICMS, BASEIPI, ALIQUOTAIPI, VALORIPI,"
           " DESCONTOPROPORCIONAL, FRETEPROPORCIONAL, PESOBRUTO) values (201, 20, 1, 'CADEIRA', 3, 33.333333,"
           " 33.333333, 100, 100, 18, 18, 100, 10, 10, 10, 5, 1)",
           "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO,"
           " VALORTOTALITEM, QUANTIDADEDIASENTREGA) values (202, 20, 2, 'MESA', 2, 25, 50, 3)",
           "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO,"
           " VALORTOTALITEM) values (301, 30, 1, 'BANCO', 4, 10, 40)",
           "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO,"
           " VALORTOTALITEM) values (401, 40, 1, 'BANQUETA', 1, 10, 10)",
           "insert into MD_ITENSORCAMENTO (PK, FK_ITENSORCAMENTO, FK_CAMPOSMD, CARACTER) values (1, 202, 81, 'AZUL')",
           "insert into MD_ITENSORCAMENTO (PK, FK_ITENSORCAMENTO, FK_CAMPOSMD, CARACTER) values (2, 202, 82, 'ESQ')",
           "insert into DESMEMBROITENSORCAMENTO (PK, FK_ITENSORCAMENTO, DESCRICAO, PERCENTUAL, VALORUNITARIO)"
           " values (1, 202, 'TAMPO', 50, 12.5)",
           "insert into MOVTONUMEROSERIEPRODUTO (FK_ITENSORCAMENTO, FK_EMPRESAS, FK_NUMEROSERIEPRODUTO) values (201, 1, 7)",
           "insert into MOVTONUMEROSERIEPRODUTO (FK_ITENSORCAMENTO, FK_EMPRESAS, FK_NUMEROSERIEPRODUTO) values (201, 1, 8)",
           "insert into DEFINICAOPAGTOORCAMENTO (PK, FK_ORCAMENTO, NUMEROPARCELA, QTDEDIAS, VALOR) values (1, 20, 1, 30, 50)",
           "insert into DEFINICAOPAGTOORCAMENTO (PK, FK_ORCAMENTO, NUMEROPARCELA, QTDEDIAS, VALOR) values (2, 20, 2, 60, 50)",
           "insert into DEFINICAOPAGTOORCAMENTO (PK, FK_ORCAMENTO, NUMEROPARCELA, QTDEDIAS, VALOR)"
           " values (3, 20, 3, 90, 55.5)",
           "insert into DEFINICAOPAGTOORCAMENTO (PK, FK_ORCAMENTO, NUMEROPARCELA, QTDEDIAS, VALOR) values (4, 30, 1, 30, 20)",
           "insert into DEFINICAOPAGTOORCAMENTO (PK, FK_ORCAMENTO, NUMEROPARCELA, QTDEDIAS, VALOR) values (5, 30, 2, 60, 20)",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, FK_ORCAMENTO)"
           " values (1, 1, 10, 500, 1, 20)",
           "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE) values (5, 1, 1, 1)",
           "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE) values (6, 1, 2, 1)",
           "insert into ITENSORCAMITENSPEDVENDA (FK_ITENSORCAMENTO, FK_ITENSPEDIDOVENDA, QUANTIDADE) values (201, 5, 1)",
           "insert into ITENSORCAMITENSPEDVENDA (FK_ITENSORCAMENTO, FK_ITENSPEDIDOVENDA, QUANTIDADE) values (401, 6, 1)",
           "insert into MOVTONUMEROSERIEPRODUTO (FK_ITENSPEDIDOVENDA, FK_EMPRESAS, FK_NUMEROSERIEPRODUTO) values (5, 1, 7)"});
  return B;
}

std::string Gera(TBancoTeste& B, const std::string& Lista, const std::string& Desconto = "0") {
  return Valor(B, "select CPKPEDIDOS from P_GERAPEDIDOSPELOSORCAMENTOS('" + Lista + "', " + Desconto + ")");
}

}  // namespace

TEST(PedidosPelosOrcamentos, UmPedidoPorOrcamentoComORestante) {
  auto B = Orcamentos();
  // 40 has nothing left: no order; 20 and 30 in list order.
  ASSERT_EQ(Gera(*B, "40;20;30;"), "100;101;");
  const std::string Itens201 = "(select L.FK_ITENSPEDIDOVENDA from ITENSORCAMITENSPEDVENDA L"
                               " where L.FK_ITENSORCAMENTO = 201 and L.FK_ITENSPEDIDOVENDA <> 5)";
  const std::string Item202 = "(select L.FK_ITENSPEDIDOVENDA from ITENSORCAMITENSPEDVENDA L"
                              " where L.FK_ITENSORCAMENTO = 202)";
  const struct {
    const char* Parte;
    std::string Sql;
    TLinhas Esperado;
  } Casos[] = {
      {"cabecalhos",
       "select PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ORCAMENTO, FK_ENTIDADES, FK_SITUACAOPEDIDO,"
       " DATAEMISSAO = current_date, coalesce(DATAENTREGA - DATAEMISSAO, 0), coalesce(REFERENCIA, '-'),"
       " coalesce(DESCONTOPERCENTUAL, 0), ENDERECOENTREGA from PEDIDOVENDA where PK >= 100 order by PK",
       {{"100", "900", "1", "20", "10", "1", "True", "10", "REF 20", "10.0000", "RUA B"},
        {"101", "901", "1", "30", "10", "1", "True", "0", "-", "0.0000", "RUA B"}}},
      {"observacao com a do cliente",
       "select OBSERVACAO = 'OBS' || ascii_char(13) || ascii_char(10) || 'ENTREGAR CEDO' from PEDIDOVENDA"
       " where PK = 100",
       {{"True"}}},
      // 2 of 3 left: 100.00 x 2/3 = 66.666... -> 66.67; ICMS 18.00 -> 12.00;
      // IPI 10.00 -> 6.666... -> 6.67; discount share 10.00 -> 6.67; freight
      // share 5.00 -> 3.333... -> 3.33; weight 1.000 -> 0.667.
      {"item do resto escalado",
       "select CODIGOITEM, QUANTIDADE, VALORUNITARIO, VALORTOTAL, BASEICMS, VALORICMS, BASEIPI, VALORIPI,"
       " DESCONTOPROPORCIONAL, FRETEPROPORCIONAL, PESOBRUTO, DESCRICAOPRODUTO from ITENSPEDIDOVENDA"
       " where PK = " + Itens201,
       {{"1", "2.000000", "33.333333", "66.67", "66.67", "12.00", "66.67", "6.67", "6.67", "3.33", "0.667",
         "CADEIRA"}}},
      {"item inteiro",
       "select CODIGOITEM, QUANTIDADE, VALORTOTAL from ITENSPEDIDOVENDA where PK = " + Item202,
       {{"2", "2.000000", "50.00"}}},
      {"ligacoes",
       "select L.FK_ITENSORCAMENTO, L.QUANTIDADE, I.FK_PEDIDOVENDA from ITENSORCAMITENSPEDVENDA L"
       " join ITENSPEDIDOVENDA I on I.PK = L.FK_ITENSPEDIDOVENDA where I.FK_PEDIDOVENDA >= 100 order by 1",
       {{"201", "2.000000", "100"}, {"202", "2.000000", "100"}, {"301", "4.000000", "101"}}},
      {"entregas: dias do item, senao do orcamento",
       "select L.FK_ITENSORCAMENTO, E.CODIGOENTREGA, E.DATAPREVISTA - current_date, E.QUANTIDADEPREVISTA,"
       " E.SALDOAENTREGAR from ENTREGAPEDIDOVENDA E join ITENSORCAMITENSPEDVENDA L"
       " on L.FK_ITENSPEDIDOVENDA = E.FK_ITENSPEDIDOVENDA where L.FK_ITENSORCAMENTO in (201, 202) order by 1",
       {{"201", "1", "10", "2.000000", "2.000000"}, {"202", "1", "3", "2.000000", "2.000000"}}},
      {"campo do usuario de mesmo nome", "select FK_CAMPOSMD, CARACTER from MD_ITENSPEDIDOVENDA where FK_ITENSPEDIDOVENDA = " + Item202,
       {{"71", "AZUL"}}},
      {"desmembramento: 2 x 12.50",
       "select DESCRICAO, PERCENTUAL, VALORTOTAL from DESMEMBROITENSPEDVENDA where FK_ITENSPEDIDOVENDA = " + Item202,
       {{"TAMPO", "50.00", "25.00"}}},
      {"so a serie que nenhum pedido levou",
       "select FK_NUMEROSERIEPRODUTO, FK_EMPRESAS from MOVTONUMEROSERIEPRODUTO where FK_ITENSPEDIDOVENDA = " +
           Itens201,
       {{"8", "1"}}},
      // Goods 66.67 + 50.00 = 116.67 of 150.00: discount 15.00 x 116.67 /
      // 150 = 11.667 -> 11.67, freight 7.50 -> 5.8335 -> 5.83, insurance 3.00
      // -> 2.3334 -> 2.33; net 116.67 + 6.67 + 5.83 + 2.33 - 11.67 = 119.83.
      {"totais",
       "select TOTALBRUTO, TOTALIPI, TOTALICMS, DESCONTOVALOR, VALORFRETE, VALORSEGURO, TOTALLIQUIDO"
       " from PEDIDOVENDA where PK >= 100 order by PK",
       {{"116.67", "6.67", "12.00", "11.67", "5.83", "2.33", "119.83"},
        {"40.00", "0.00", "0.00", "0.00", "0.00", "0.00", "40.00"}}},
      // 50.00 x 119.83 / 155.50 = 38.5305... -> 38.53 twice; the last
      // 119.83 - 77.06 = 42.77. Quotation 30's total equals the order's: as quoted.
      {"parcelas reescaladas, o resto na ultima",
       "select T.FK_PEDIDOVENDA, T.NUMEROPARCELAS, T.VALORTOTAL, P.NUMEROPARCELA, P.QTDEDIASPARCELA,"
       " P.DATAVENCIMENTO - current_date, P.VALOR from DEFINICAOPARCELASPEDIDO P"
       " join DEFINICAOTITULOPEDIDO T on T.PK = P.FK_DEFINICAOTITULOPEDIDO where T.FK_PEDIDOVENDA >= 100"
       " order by 1, 4",
       {{"100", "3", "119.83", "1", "30", "30", "38.53"},
        {"100", "3", "119.83", "2", "60", "60", "38.53"},
        {"100", "3", "119.83", "3", "90", "90", "42.77"},
        {"101", "2", "40.00", "1", "30", "30", "20.00"},
        {"101", "2", "40.00", "2", "60", "60", "20.00"}}},
      {"vendedor com as comissoes calculadas",
       "select FK_PEDIDOVENDA, FK_VENDEDOR, NOME, BASECOMISSAO, VALORCOMISSAO from VENDEDORPEDIDOVENDA"
       " where FK_PEDIDOVENDA >= 100 order by 1",
       {{"100", "1", "ANA", "0.00", "0.00"}, {"101", "1", "ANA", "0.00", "0.00"}}},
      {"situacoes recalculadas", "select PK, FK_SITUACAOORCAMENTO from ORCAMENTO order by PK",
       {{"20", "5"}, {"30", "5"}, {"40", "5"}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Parte);
    EXPECT_EQ(Linhas(B->Banco, C.Sql), C.Esperado);
  }
  // Nothing is left: asked again, no order.
  EXPECT_EQ(Gera(*B, "20;30;"), "");
  EXPECT_EQ(Valor(*B, "select count(*) from PEDIDOVENDA"), "3");
}

// The caller's discount comes off the first order's discount value only.
TEST(PedidosPelosOrcamentos, DescontoDoChamadorNoPrimeiroPedido) {
  auto B = Orcamentos();
  ASSERT_EQ(Gera(*B, "20;30;", "1.00"), "100;101;");
  EXPECT_EQ(Linhas(B->Banco, "select DESCONTOVALOR, TOTALLIQUIDO from PEDIDOVENDA where PK >= 100 order by PK"),
            (TLinhas{{"10.67", "120.83"}, {"0.00", "40.00"}}));
}

// A quotation that fails (here its item is refused by a trigger) undoes the
// orders of the quotations before it: no order, link or situation changes.
TEST(PedidosPelosOrcamentos, FalhaNoSegundoNaoDeixaPedido) {
  auto B = Orcamentos();
  Executa(B->Banco, {"create exception E_TESTE_ITEM 'Item recusado.'",
                     "create trigger T_TESTE_ITEM for ITENSPEDIDOVENDA active before insert as begin"
                     " if (new.DESCRICAOPRODUTO = 'BANCO') then exception E_TESTE_ITEM; end"});
  EXPECT_ANY_THROW(Gera(*B, "20;30;"));
  EXPECT_EQ(Linhas(B->Banco, "select (select count(*) from PEDIDOVENDA), (select count(*) from ITENSPEDIDOVENDA),"
                             " (select count(*) from ITENSORCAMITENSPEDVENDA), (select count(*) from"
                             " VENDEDORPEDIDOVENDA), (select list(FK_SITUACAOORCAMENTO) from (select"
                             " FK_SITUACAOORCAMENTO from ORCAMENTO order by PK)) from RDB$DATABASE"),
            (TLinhas{{"1", "2", "2", "0", "2,1,2"}}));
}

// A value times a part of a whole, rounded once half up at the decimals asked.
TEST(PedidosPelosOrcamentos, ProporcaoExata) {
  auto B = Orcamentos();
  const struct {
    const char *Valor, *Parte, *Todo;
    int Casas;
    const char* Esperado;
  } Casos[] = {{"100", "2", "3", 2, "66.670000"},     {"2.01", "5", "10", 2, "1.010000"},
               {"7.5", "116.67", "150", 2, "5.830000"}, {"-10", "1", "3", 2, "-3.330000"},
               {"1", "2", "3", 3, "0.667000"},         {"5", "1", "0", 2, "0.000000"},
               {"1000000", "7", "9", 2, "777777.780000"},
               // Above 9.223.372 every operand: 10.000.000,00 x 2/3 = 6.666.666,666...;
               // 1.000.000,01 x 10.000.000/12.000.000 = x 5/6 = 833.333,341666...;
               // 2.500.000 x 7.000.000/9.000.000 = x 7/9 = 1.944.444,444...
               {"10000000", "2", "3", 2, "6666666.670000"},
               {"1000000.01", "10000000", "12000000", 2, "833333.340000"},
               {"2500000", "7000000", "9000000", 2, "1944444.440000"},
               {"-9300000", "1", "2", 2, "-4650000.000000"},
               // A value with more decimals than the answer: 6.666.666,666666 -> ,67;
               // halves away from zero.
               {"3333333.333333", "2", "1", 2, "6666666.670000"},
               {"0.125", "1", "1", 2, "0.130000"},
               {"-0.125", "1", "1", 2, "-0.130000"},
               // 8.000.000,000001 x 7.000.000,000001 = 56.000.000.000.015,000001, over
               // 9.000.000,000001 = 6.222.222,22222319... (no common factor).
               {"8000000.000001", "7000000.000001", "9000000.000001", 6, "6222222.222223"},
               {"9223372036854.775807", "3", "3", 6, "9223372036854.775807"}};
  for (const auto& C : Casos)
    EXPECT_EQ(Valor(*B, std::string("select NRESULTADO from P_KV_PROPORCAO(") + C.Valor + ", " + C.Parte + ", " +
                            C.Todo + ", " + std::to_string(C.Casas) + ")"),
              C.Esperado)
        << C.Valor << " " << C.Parte << "/" << C.Todo;
}

// A quotation in the millions turned into an order (1 of item 501's 3 and
// 2.000.000 of item 502's 12.000.000 already ordered; the old millionths
// cast overflowed above 9.223.372):
//   501, 2 of 3: total 10.000.000,00 -> 6.666.666,666... -> 6.666.666,67 (base
//     the same); ICMS 1.800.000,00 -> 1.200.000,00; freight share 909.090,91 ->
//     606.060,606... -> 606.060,61; weight 10.000.000,001 -> 6.666.666,667333...
//     -> 6.666.666,667.
//   502, 10.000.000 of 12.000.000 = 5/6: 1.000.000,01 -> 833.333,341666... ->
//     833.333,34.
// Goods 7.500.000,01 of 11.000.000,01 (0,68181818...): freight 1.000.000,00 ->
// 681.818,1821... -> 681.818,18; weight 10.000.000,001 -> 6.818.181,8217... ->
// 6.818.181,822; net 7.500.000,01 + 681.818,18 = 8.181.818,19. Installments:
// 6.000.000,00 x 8.181.818,19 / 12.000.000,01 = 4.090.909,0915... -> 4.090.909,09,
// the last 8.181.818,19 - 4.090.909,09 = 4.090.909,10.
TEST(PedidosPelosOrcamentos, OrcamentoAcimaDeNoveMilhoes) {
  auto B = Orcamentos();
  Executa(B->Banco,
          {"insert into ORCAMENTO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, FK_SITUACAOORCAMENTO, VALORBRUTO,"
           " VALORFRETE, TOTALPAGAR, NUMEROPARCELAS, PESOBRUTO)"
           " values (50, 1, 10, 50, 2, 11000000.01, 1000000, 12000000.01, 2, 10000000.001)",
           "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO,"
           " VALORTOTALITEM, BASEICMS, ALIQUOTAICMS, VALORICMS, FRETEPROPORCIONAL, PESOBRUTO)"
           " values (501, 50, 1, 'TORNO', 3, 3333333.333333, 10000000, 10000000, 18, 1800000, 909090.91,"
           " 10000000.001)",
           "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO,"
           " VALORTOTALITEM) values (502, 50, 2, 'PARAFUSO', 12000000, 0.083333, 1000000.01)",
           "insert into DEFINICAOPAGTOORCAMENTO (PK, FK_ORCAMENTO, NUMEROPARCELA, QTDEDIAS, VALOR)"
           " values (6, 50, 1, 30, 6000000)",
           "insert into DEFINICAOPAGTOORCAMENTO (PK, FK_ORCAMENTO, NUMEROPARCELA, QTDEDIAS, VALOR)"
           " values (7, 50, 2, 60, 6000000.01)",
           "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE) values (7, 1, 3, 1)",
           "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE) values (8, 1, 4, 2000000)",
           "insert into ITENSORCAMITENSPEDVENDA (FK_ITENSORCAMENTO, FK_ITENSPEDIDOVENDA, QUANTIDADE) values (501, 7, 1)",
           "insert into ITENSORCAMITENSPEDVENDA (FK_ITENSORCAMENTO, FK_ITENSPEDIDOVENDA, QUANTIDADE)"
           " values (502, 8, 2000000)"});
  ASSERT_EQ(Gera(*B, "50;"), "100;");
  EXPECT_EQ(Linhas(B->Banco, "select CODIGOITEM, QUANTIDADE, VALORTOTAL, BASEICMS, VALORICMS, FRETEPROPORCIONAL,"
                             " PESOBRUTO from ITENSPEDIDOVENDA where FK_PEDIDOVENDA = 100 order by CODIGOITEM"),
            (TLinhas{{"1", "2.000000", "6666666.67", "6666666.67", "1200000.00", "606060.61", "6666666.667"},
                     {"2", "10000000.000000", "833333.34", "0.00", "0.00", "0.00", "0.000"}}));
  EXPECT_EQ(Linhas(B->Banco, "select TOTALBRUTO, TOTALICMS, VALORFRETE, PESOBRUTO, TOTALLIQUIDO from PEDIDOVENDA"
                             " where PK = 100"),
            (TLinhas{{"7500000.01", "1200000.00", "681818.18", "6818181.822", "8181818.19"}}));
  EXPECT_EQ(Linhas(B->Banco, "select P.NUMEROPARCELA, P.VALOR from DEFINICAOPARCELASPEDIDO P"
                             " join DEFINICAOTITULOPEDIDO T on T.PK = P.FK_DEFINICAOTITULOPEDIDO"
                             " where T.FK_PEDIDOVENDA = 100 order by 1"),
            (TLinhas{{"1", "4090909.09"}, {"2", "4090909.10"}}));
}

// Delivery days counted as the order form counts them: calendar days, or
// with the company's business-day setting the days but Saturdays, Sundays
// and holidays (1 January 2027 a Friday holiday, 9-10 January a weekend).
TEST(PedidosPelosOrcamentos, PrazoDeEntregaEmDiasUteis) {
  auto B = Orcamentos();
  Executa(B->Banco, {"insert into FERIADOS (PK, DIAMES, FERIADOFIXO, TIPOFERIADO) values (1, '01/01', 'S', 'F')",
                     "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, PRAZOENTREGAEMDIASUTEIS)"
                     " values (901, 1, 'N') matching (FK_EMPRESAS)"});
  const auto Prazo = [&](int Dias, const char* Data) {
    return Valor(*B, "select KV_SOMAPRAZOENTREGA(" + std::to_string(Dias) + ", date '" + Data + "', 1) from RDB$DATABASE");
  };
  EXPECT_EQ(Prazo(3, "2026-12-30"), "02/01/2027");
  Executa(B->Banco, {"update CONFIGURACAOVENDAS set PRAZOENTREGAEMDIASUTEIS = 'S' where FK_EMPRESAS = 1"});
  const struct {
    int Dias;
    const char *De, *Ate;
  } Casos[] = {{1, "2026-12-31", "04/01/2027"}, {2, "2027-01-07", "11/01/2027"}, {-1, "2027-01-11", "08/01/2027"},
               {0, "2027-01-09", "09/01/2027"}, {3, "2026-12-30", "05/01/2027"}};
  for (const auto& C : Casos) EXPECT_EQ(Prazo(C.Dias, C.De), C.Ate) << C.Dias << " " << C.De;
  ASSERT_EQ(Gera(*B, "20;"), "100;");
  EXPECT_EQ(Linhas(B->Banco, "select P.DATAENTREGA = KV_SOMAPRAZOENTREGA(10, current_date, 1),"
                             " list(E.DATAPREVISTA = KV_SOMAPRAZOENTREGA(iif(I.CODIGOITEM = 1, 10, 3), current_date, 1))"
                             " from PEDIDOVENDA P join ITENSPEDIDOVENDA I on I.FK_PEDIDOVENDA = P.PK"
                             " join ENTREGAPEDIDOVENDA E on E.FK_ITENSPEDIDOVENDA = I.PK where P.PK = 100"
                             " group by P.DATAENTREGA"),
            (TLinhas{{"True", "TRUE,TRUE"}}));
}

// The header's ICMS calculation type and freight type as the order form
// defaults them: the store's default type (7), 1 in an industry for a
// customer that is a final consumer or no ICMS contributor; the quotation's
// freight type, else the sales setting's, else 2.
TEST(PedidosPelosOrcamentos, TipoCalculoIcmsEFreteComoNoPedido) {
  const struct {
    const char *TipoEmpresa, *ConsumidorFinal, *Contribuinte;
    const char* FreteOrcamento;   // null: none
    const char* FreteDaVenda;     // null: none
    const char *Calculo, *Frete;
  } Casos[] = {{"C", "S", "N", nullptr, nullptr, "7", "2"}, {"I", "S", "N", nullptr, "3", "1", "3"},
               {"I", "N", "N", "1", "3", "1", "1"},        {"I", "N", "S", nullptr, nullptr, "7", "2"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.TipoEmpresa) + C.ConsumidorFinal + C.Contribuinte);
    auto B = Orcamentos();
    const auto Nulo = [](const char* V) { return std::string(V ? V : "null"); };
    Executa(B->Banco,
            {std::string("update EMPRESAS set TIPOEMPRESA = '") + C.TipoEmpresa + "' where PK = 1",
             std::string("update CLIENTES set CONSUMIDORFINAL = '") + C.ConsumidorFinal + "', CONTRIBUINTEICMS = '" +
                 C.Contribuinte + "' where FK_ENTIDADES = 10",
             "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FK_TIPOCALCULOICMSDEFAULT) values (901, 1, 7)"
             " matching (FK_EMPRESAS)",
             "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, FK_TIPOFRETEVENDA) values (901, 1, " +
                 Nulo(C.FreteDaVenda) + ") matching (FK_EMPRESAS)",
             "update ORCAMENTO set FK_TIPOFRETE = " + Nulo(C.FreteOrcamento) + " where PK = 30"});
    ASSERT_EQ(Gera(*B, "30;"), "100;");
    EXPECT_EQ(Linhas(B->Banco, "select FK_TIPOCALCULOICMS, FK_TIPOFRETE from PEDIDOVENDA where PK = 100"),
              (TLinhas{{C.Calculo, C.Frete}}));
  }
}

// The weights and volumes as the order form leaves them: the items' sums
// (item 201's 1.000 scaled to 0.667) when the order totals its weights; else
// the quotation's 3.000 and 2.500 in proportion to the goods taken (116.67
// of 150.00: 2.3334 -> 2.333 and 1.9445 -> 1.945) unless the invoice totals
// them; the volumes the items' quantities (2 + 2) when summed, else the
// quotation's 5.
TEST(PedidosPelosOrcamentos, PesosEVolumesComoNoPedido) {
  const struct {
    const char *TotalizaPedido, *TotalizaNota, *SomaVolumes;
    TLinhas Esperado;
  } Casos[] = {{"S", "N", "S", {{"0.667", "0.000", "4"}}},
               {"N", "N", "N", {{"2.333", "1.945", "5"}}},
               {"N", "S", "N", {{"null", "null", "5"}}}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.TotalizaPedido) + C.TotalizaNota + C.SomaVolumes);
    auto B = Orcamentos();
    Executa(B->Banco,
            {"update ORCAMENTO set PESOBRUTO = 3, PESOLIQUIDO = 2.5, VOLUMES = 5 where PK = 20",
             std::string("update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, TOTALIZAPESONOPEDIDO,"
                         " SOMAQUANTIDADEVOLUMES) values (901, 1, '") +
                 C.TotalizaPedido + "', '" + C.SomaVolumes + "') matching (FK_EMPRESAS)",
             std::string("update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS, TOTALIZAPESONF)"
                         " values (901, 1, '") +
                 C.TotalizaNota + "') matching (FK_EMPRESAS)"});
    ASSERT_EQ(Gera(*B, "20;"), "100;");
    EXPECT_EQ(Linhas(B->Banco, "select PESOBRUTO, PESOLIQUIDO, VOLUMES from PEDIDOVENDA where PK = 100"), C.Esperado);
  }
}
