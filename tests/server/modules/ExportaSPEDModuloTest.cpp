// The SPED export module DMExportaSPED read on a real database: which
// outgoing invoices a month delivers, the C190 groups of incoming invoices,
// the inventory rows with value, the natures of the month, the order of the
// PIS credit rows, the DIFAL and IPI sums and the receipts' groupings.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/base/Texto.h"
#include "platform/data/Conversao.h"
#include "platform/db/Query.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

using TParametrosSped = TParametrosQuery;

// Binds the module's name once, so a test gives just the query, its parameters and the columns it
// cares about. Each row comes back as one string, the columns joined by "|" in the order of
// Colunas and a null value written as "null". The tests compare the whole vector, so row order and
// the number of decimals are checked along with the values.
std::vector<std::string> LeSped(TKvDataBase& Banco, const std::string& Query, const TParametrosSped& Parametros,
                                const std::vector<std::string>& Colunas) {
  return LeQueryDoModulo(Banco, "TRDMExportaSPED", Query, Parametros, Colunas);
}

// The parameter set shared by the queries that read a period, for company 1 of group 1. The names
// are those the queries declare, so renaming a parameter in the module means changing it here too.
// Queries by invoice key or by inventory date do not fit this set, and their tests write the
// parameters out.
TParametrosSped MesSped(TValor Inicio, TValor Fim) {
  return {{"iFK_Empresas", I(1)}, {"iFK_GrupoEmpresas", I(1)}, {"dInicial", Inicio}, {"dFinal", Fim}};
}

// A customer and a supplier, an NF-e series, natures that count for the
// taxes (5.102, 1.102) and one that does not (1.949), a return nature (1.202).
const std::vector<std::string> CadastrosSped{
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FORNECEDOR, FK_EMPRESAS) values (901, 71, 'CLIENTE', 'S', 'N', 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FORNECEDOR, FK_EMPRESAS) values (902, 72, 'FORNECEDOR', 'N', 'S', 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FORNECEDOR, FK_EMPRESAS) values (903, 73, 'VIZINHO', 'N', 'N', 1)",
    "insert into SERIENOTA (PK, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, CODSERIENOTA, SERIENOTAFISCAL)"
    " values (901, 1, 26, 901, '1')",
    "insert into NATUREZAFISCAL (PK, FK_EMPRESAS, CODIGONATUREZA, APURACAOIMPOSTOS, DEVOLUCAO)"
    " values (901, 1, '5.102', 'S', 'N')",
    "insert into NATUREZAFISCAL (PK, FK_EMPRESAS, CODIGONATUREZA, APURACAOIMPOSTOS, DEVOLUCAO)"
    " values (902, 1, '1.102', 'S', 'N')",
    "insert into NATUREZAFISCAL (PK, FK_EMPRESAS, CODIGONATUREZA, APURACAOIMPOSTOS, DEVOLUCAO)"
    " values (903, 1, '1.949', 'N', 'N')",
    "insert into NATUREZAFISCAL (PK, FK_EMPRESAS, CODIGONATUREZA, APURACAOIMPOSTOS, DEVOLUCAO)"
    " values (904, 1, '1.202', 'S', 'S')",
};

}  // namespace

// Denied invoices count until 2022 only; cancelled ones at any date;
// service invoices and other companies' never. An invoice without items is
// delivered with no C190 group.
TEST(ExportaSPEDModulo, NotasSaidaDoMes) {
  // Each test opens a TBancoTeste of its own, which is why the same keys, such as invoice 901, can
  // be inserted again in the next test.
  TBancoTeste B(CopiaBancoModelo());
  // The shared rows go in first because the invoices below point at them by key: 901 is at once
  // the customer, the series and the nature 5.102, each in its own table.
  Executa(B.Banco, CadastrosSped);
  // One invoice per rule. 901 and 902 are both denied and just one day apart, on either side of
  // the turn of the year. 903 is cancelled, 904 is valid but has no item, 905 is a service invoice
  // with neither series nor status, and 906 is valid with one item.
  Executa(B.Banco,
          {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA, DATAEMISSAO, STATUSNOTA)"
           " values (901, 1, 901, 901, 1, '2022-12-31', 'D')",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA, DATAEMISSAO, STATUSNOTA)"
           " values (902, 1, 901, 901, 2, '2023-01-01', 'D')",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA, DATAEMISSAO, STATUSNOTA)"
           " values (903, 1, 901, 901, 3, '2023-01-02', 'C')",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA, DATAEMISSAO, STATUSNOTA)"
           " values (904, 1, 901, 901, 4, '2023-01-03', 'A')",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, DATAEMISSAO, NOTASERVICO)"
           " values (905, 1, 901, 5, '2023-01-03', 'S')",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA, DATAEMISSAO, STATUSNOTA)"
           " values (906, 1, 901, 901, 6, '2023-01-04', 'A')",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_NATUREZAFISCAL, CODITEM, QUANTIDADEITEM,"
           " VALORUNITARIO, VALORTOTAL, BASEICMS, ALIQUOTAICMS, VALORICMS, REDUCAOICMS)"
           " values (901, 906, 901, 1, 3, 33.335, 100.01, 100.01, 18, 18, 10)"});
  // The period runs over the turn of the year so that both denied invoices lie inside it. If
  // invoice 2 is left out, it is because of its status and year and not because of the dates asked
  // for.
  const auto Lidas = LeSped(B.Banco, "QNFSaida", MesSped(Data(2022, 12, 1), Data(2023, 1, 31)),
                            {"CodigoNota", "StatusNota", "CodigoEntidade", "CodigoModeloDF", "SerieNotaFiscal",
                             "TotalMercadorias"});
  // Numbers 2 and 5 are missing: the invoice denied on 2023-01-01 and the service one. An invoice
  // without items has a null total, not 0.00, so a reader of this column must cope with null. 71
  // is the customer's CODIGO, not its key 901, and the model 55 is reached through the series,
  // since the invoices name no model.
  EXPECT_EQ(Lidas, (std::vector<std::string>{"1|D|71|55|1|null", "3|C|71|55|1|null", "4|A|71|55|1|null",
                                             "6|A|71|55|1|100.01"}));
  const std::vector<std::string> Grupos{"CodigoNatureza", "AliquotaIcms", "ValorItem", "BaseIcms", "ValorIcms",
                                        "BaseReduzida"};
  // Invoice 904 is in the month's list above, yet it yields no group at all rather than a group of
  // zeros. Code that walks from the invoice to its groups has to accept an empty result.
  EXPECT_TRUE(LeSped(B.Banco, "QC190NFSaida", {{"Pk", I(904)}}, Grupos).empty());
  // With a single item the group's sums are that item's own figures. The value is the stored total
  // 100.01, not 3 x 33.335 = 100.005 worked out again.
  EXPECT_EQ(LeSped(B.Banco, "QC190NFSaida", {{"Pk", I(906)}}, Grupos),
            (std::vector<std::string>{"5.102|18.00|100.01|100.01|18.00|10.00"}));
}

// The items of natures that count for the taxes give groups with their sums
// per rate; the others one group per CFOP with the operation value alone.
TEST(ExportaSPEDModulo, GruposC190DaNotaEntrada) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, CadastrosSped);
  // The first two items share CFOP and rate, so they must merge into one group. Only the first has
  // freight, discount and IPI, which shows how these enter the operation value. The third has a
  // rate of 18 and an ICMS of 4.59 that must not show up, since its nature does not count for the
  // taxes.
  Executa(B.Banco,
          {"insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, DATALANCAMENTO, MODELONOTAFISCAL)"
           " values (901, 1, 902, 10, '2024-03-05', '55')",
           "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_NATUREZAFISCAL, CODITEM, QUANTIDADEITEM,"
           " VALORUNITARIO, VALORTOTAL, FRETEPROPORCIONAL, DESCONTOPROPORCIONAL, VALORIPI, BASEICMS, ALIQUOTAICMS,"
           " VALORICMS) values (901, 901, 902, 1, 2, 50, 100, 5, 3, 10, 102, 12, 12.24)",
           "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_NATUREZAFISCAL, CODITEM, QUANTIDADEITEM,"
           " VALORUNITARIO, VALORTOTAL, BASEICMS, ALIQUOTAICMS, VALORICMS)"
           " values (902, 901, 902, 2, 1, 40, 40, 40, 12, 4.80)",
           "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_NATUREZAFISCAL, CODITEM, QUANTIDADEITEM,"
           " VALORUNITARIO, VALORTOTAL, BASEICMS, ALIQUOTAICMS, VALORICMS)"
           " values (903, 901, 903, 3, 1, 25.5, 25.5, 25.5, 18, 4.59)"});
  // 100 + 5 - 3 + 10 + 40 = 152 for the two items at 12 %.
  EXPECT_EQ(LeSped(B.Banco, "QC190NFEntrada", {{"Pk", I(901)}},
                   {"CodigoNatureza", "AliquotaIcms", "ValorItem", "BaseIcms", "ValorIcms", "ValorIpi"}),
            (std::vector<std::string>{"1.102|12.00|152.00|142.00|17.04|10.00", "1.949|0.00|25.50|0.00|0.00|0.00"}));
  // The goods value adds the items' totals alone: 100 + 40 + 25.5 = 165.50. Freight, discount and
  // IPI, which the C190 value includes, stay out of it, while the item of nature 1.949 is in. The
  // supplier appears by its code 72.
  EXPECT_EQ(LeSped(B.Banco, "QNFEntrada", MesSped(Data(2024, 3, 1), Data(2024, 3, 31)),
                   {"CodigoNota", "CodigoEntidade", "ValorMercadorias"}),
            (std::vector<std::string>{"10|72|165.50"}));
}

// Only the rows with a balance and a value above 0 are the inventory's.
TEST(ExportaSPEDModulo, InventarioSoComValor) {
  TBancoTeste B(CopiaBancoModelo());
  // The stock procedure is replaced in this test's database by one that returns three fixed rows,
  // so the test needs no stock movements and sees the query's own filter. In Firebird each suspend
  // hands one row to the caller and the output variables keep their values afterwards. That is why
  // each row sets all three fields again; the outputs never assigned stay null.
  Executa(B.Banco,
          {"create or alter procedure P_REGISTROINVENTARIO (IFK_EMPRESAS integer, IFK_GRUPOEMPRESAS integer,"
           " IFK_ESTOQUE integer, DAPURACAO date) returns (ICODIGOESTOQUE integer, SDESCRICAOESTOQUE varchar(500),"
           " IFK_TIPOESTOQUE integer, SCONTACONTABIL varchar(20), IPKGRADEPRODUTO integer,"
           " SCODIGOCLASSIFICACAO varchar(30), SCODIGOPRODUTO varchar(60), SDESCRICAOPRODUTO varchar(500),"
           " SCODIGOUNIDADE varchar(6), ICODIGOENTIDADES integer, SCNPJENTIDADES varchar(18),"
           " NSALDOESTOQUE numeric(18,6), NVALORUNITARIO numeric(18,6), NVALORTOTALESTOQUE numeric(18,6),"
           " NALIQUOTAICMS numeric(9,4)) as begin"
           " SCODIGOPRODUTO = 'COM VALOR'; NSALDOESTOQUE = 2; NVALORTOTALESTOQUE = 10; suspend;"
           " SCODIGOPRODUTO = 'SEM VALOR'; NSALDOESTOQUE = 5; NVALORTOTALESTOQUE = 0; suspend;"
           " SCODIGOPRODUTO = 'SEM SALDO'; NSALDOESTOQUE = 0; NVALORTOTALESTOQUE = 3; suspend; end"});
  // Each rejected row fails just one condition: SEM VALOR has a balance of 5 but no value, SEM
  // SALDO a value of 3 but no balance. Dropping either half of the filter would therefore let one
  // of them through. The six decimals come from the numeric(18,6) of the procedure's output.
  EXPECT_EQ(LeSped(B.Banco, "QRegistroInventario",
                   {{"iFK_Empresas", I(1)}, {"iFK_GrupoEmpresas", I(1)}, {"dApuracao", Data(2024, 3, 31)}},
                   {"sCodigoProduto", "nSaldoEstoque"}),
            (std::vector<std::string>{"COM VALOR|2.000000"}));
}

// One row per operation used in the month, whether issued or received.
TEST(ExportaSPEDModulo, OperacoesDoMes) {
  TBancoTeste B(CopiaBancoModelo());
  // Operation 901 is used by one issued and one received invoice, so a query that joined both
  // sides without removing duplicates would deliver VENDA twice. Operation 902 is registered but
  // no invoice uses it. The shared registrations are not needed here, as these invoices name no
  // entity, series or nature.
  Executa(B.Banco,
          {"insert into OPNOTAFISCAL (PK, FK_EMPRESAS, CODIGOOPNOTA, DESCRICAO) values (901, 1, 91, 'VENDA')",
           "insert into OPNOTAFISCAL (PK, FK_EMPRESAS, CODIGOOPNOTA, DESCRICAO) values (902, 1, 92, 'SEM USO')",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_OPNOTAFISCAL, CODIGONOTA, DATAEMISSAO)"
           " values (901, 1, 901, 1, '2024-03-10')",
           "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_OPNOTAFISCAL, CODIGONOTA, DATALANCAMENTO)"
           " values (901, 1, 901, 2, '2024-03-11')"});
  EXPECT_EQ(LeSped(B.Banco, "QOpNotaFiscal", MesSped(Data(2024, 3, 1), Data(2024, 3, 31)),
                   {"CodigoOpNota", "Descricao"}),
            (std::vector<std::string>{"91|VENDA"}));
  // The operation still exists in April but no invoice uses it then, so the invoices' dates decide
  // and not the registration itself.
  EXPECT_TRUE(LeSped(B.Banco, "QOpNotaFiscal", MesSped(Data(2024, 4, 1), Data(2024, 4, 30)), {"CodigoOpNota"})
                  .empty());
}

// The PIS credit rows come by rate, participant, situation and CFOP, so that
// one register follows each run of equal keys.
TEST(ExportaSPEDModulo, CreditosPisNaOrdemDasChaves) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, CadastrosSped);
  // The entry of 100 lies in the outgoing table, issued by the company itself with direction 'E'
  // and the return nature 1.202. The others come from the incoming table. They are inserted out of
  // the expected order, with the rate of 0.65 after that of 1.65, and the item of 70 has PIS
  // situation 7 where its neighbours have 50.
  Executa(B.Banco,
          {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA, DATAEMISSAO,"
           " ENTRADASAIDA) values (901, 1, 903, 901, 1, '2024-03-10', 'E')",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_NATUREZAFISCAL, FK_SITUACAOTRIBUTARIAPIS,"
           " CODITEM, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, ALIQUOTAPIS, BASEPIS, VALORPIS)"
           " values (901, 901, 904, 1, 1, 1, 100, 100, 1.65, 100, 1.65)",
           // An NF-e entry whose nature counts for PIS, as the C190 groups read them.
           "update NATUREZAFISCAL set CALCULAPIS = 'S' where PK = 902",
           "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, DATALANCAMENTO, MODELONOTAFISCAL)"
           " values (901, 1, 902, 2, '2024-03-11', '55')",
           "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_NATUREZAFISCAL, FK_SITUACAOTRIBUTARIAPIS,"
           " CODITEM, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, ALIQUOTAPIS, BASEPIS, VALORPIS)"
           " values (901, 901, 902, 50, 1, 1, 200, 200, 1.65, 200, 3.30)",
           "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_NATUREZAFISCAL, FK_SITUACAOTRIBUTARIAPIS,"
           " CODITEM, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, ALIQUOTAPIS, BASEPIS, VALORPIS)"
           " values (902, 901, 902, 50, 2, 1, 50, 50, 0.65, 50, 0.33)",
           "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_NATUREZAFISCAL, FK_SITUACAOTRIBUTARIAPIS,"
           " CODITEM, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, ALIQUOTAPIS, BASEPIS, VALORPIS)"
           " values (903, 901, 902, 7, 3, 1, 70, 70, 1.65, 70, 1.16)"});
  // The rate sorts first, so 0.65 leads although it was inserted later; within 1.65, participant
  // 72 comes before 73. A caller that opens a register whenever the key changes would write the
  // same register twice if equal keys were not adjacent. The item of 70 gives no row: its
  // situation 7 is not taken as a credit, although its nature and rate match those of the item of
  // 200.
  EXPECT_EQ(LeSped(B.Banco, "QC191", MesSped(Data(2024, 3, 1), Data(2024, 3, 31)),
                   {"AliquotaPis", "CodigoEntidade", "CodigoSituacaoTributariaPis", "CodigoNatureza", "EntradaSaida",
                    "ValorItem", "ValorPis"}),
            (std::vector<std::string>{"0.65|72|50|1.102|E|50.00|0.33", "1.65|72|50|1.102|E|200.00|3.30",
                                      "1.65|73|1|1.202|E|100.00|1.65"}));
}

// The month's DIFAL by destination state and IPI by CFOP and situation, of
// the valid goods invoices and the incoming items that count for the taxes.
TEST(ExportaSPEDModulo, DifalEIpiDoMes) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, CadastrosSped);
  // Each excluded row would change a sum if it slipped in. The cancelled invoice goes to the same
  // state RJ with 99, which would turn the destination's 10 into 109. The incoming item of nature
  // 1.949 has an IPI of 7 and would add a row for its CFOP. The state is given by the invoice's
  // address of type 2.
  Executa(B.Banco,
          {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA, DATAEMISSAO,"
           " ENTRADASAIDA, VALORFCPUFDESTINO, VALORICMSINTERESTUFDESTINO, VALORICMSINTERESTUFREMETENTE)"
           " values (901, 1, 901, 901, 1, '2024-03-10', 'S', 1, 10, 2)",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA, DATAEMISSAO,"
           " ENTRADASAIDA, STATUSNOTA, VALORICMSINTERESTUFDESTINO) values (902, 1, 901, 901, 2, '2024-03-11', 'S', 'C', 99)",
           "insert into ENDERECOSNFSAIDA (PK, FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, UF) values (901, 901, 2, 'RJ')",
           "insert into ENDERECOSNFSAIDA (PK, FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, UF) values (902, 902, 2, 'RJ')",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_NATUREZAFISCAL, FK_SITUACAOTRIBUTARIAIPI,"
           " CODITEM, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, FRETEPROPORCIONAL, BASEIPI, VALORIPI)"
           " values (901, 901, 901, 5, 1, 1, 100, 100, 10, 110, 11)",
           "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, DATALANCAMENTO)"
           " values (901, 1, 902, 3, '2024-03-12')",
           "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_NATUREZAFISCAL, FK_SITUACAOTRIBUTARIAIPI, CODITEM,"
           " QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, BASEIPI, VALORIPI) values (901, 901, 902, 1, 1, 1, 50, 50, 50, 5)",
           "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_NATUREZAFISCAL, FK_SITUACAOTRIBUTARIAIPI, CODITEM,"
           " QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, BASEIPI, VALORIPI) values (902, 901, 903, 1, 2, 1, 70, 70, 70, 7)"});
  const TParametrosSped Mes = MesSped(Data(2024, 3, 1), Data(2024, 3, 31));
  // The three amounts are the fields of the invoice's own header, as the items have no DIFAL
  // values. They are grouped by the state in the invoice's address.
  EXPECT_EQ(LeSped(B.Banco, "QE310", Mes,
                   {"UF", "ValorFCPUFDestino", "ValorIcmsInterEstUFDestino", "ValorIcmsInterEstUFRemetente"}),
            (std::vector<std::string>{"RJ|1.00|10.00|2.00"}));
  // The item value includes the freight: 100 + 10 = 110.00 for CFOP 5.102. The received item has
  // no freight and stays at 50.00. Issued and received items come in one list ordered by CFOP, so
  // 1.102 is first.
  EXPECT_EQ(LeSped(B.Banco, "QE510", Mes, {"CodigoNatureza", "ValorItem", "BaseIpi", "ValorIpi"}),
            (std::vector<std::string>{"1.102|50.00|50.00|5.00", "5.102|110.00|110.00|11.00"}));
}

// The receipts' items by product, PIS situation and rate (C491) and by PIS
// and COFINS situations with the count of receipts (1900).
TEST(ExportaSPEDModulo, CuponsDoMes) {
  TBancoTeste B(CopiaBancoModelo());
  // A receipt item reaches its product through the GRADEPRODUTO row and has no situation or rate
  // of its own here; both are those of the product. The two receipts have different dates and each
  // sells the same product once, with a discount only in the first.
  Executa(B.Banco,
          {"insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, FK_SITUACAOTRIBUTARIAPIS, FK_SITUACAOTRIBUTARIACOFINS,"
           " ALIQUOTAPIS, ALIQUOTACOFINS) values (901, 1, 'P1', 1, 1, 1.65, 7.6)",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (901, 901, 'P1')",
           "insert into CUPOMFISCAL (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO) values (901, 1, 1, '2024-03-05')",
           "insert into CUPOMFISCAL (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO) values (902, 1, 2, '2024-03-06')",
           "insert into ITENSCUPOMFISCAL (PK, FK_CUPOMFISCAL, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE, VALORTOTAL,"
           " DESCONTOPROPORCIONAL) values (901, 901, 901, 1, 1, 10, 1)",
           "insert into ITENSCUPOMFISCAL (PK, FK_CUPOMFISCAL, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE, VALORTOTAL,"
           " DESCONTOPROPORCIONAL) values (902, 902, 901, 1, 2, 20, 0)"});
  const TParametrosSped Mes = MesSped(Data(2024, 3, 1), Data(2024, 3, 31));
  // Both receipts fall into one row: (10 - 1) + (20 - 0) = 29.00. VALORTOTAL is already the line's
  // total, so the quantity 2 of the second item does not multiply it.
  EXPECT_EQ(LeSped(B.Banco, "QC491", Mes, {"CodigoProduto", "CodigoSituacaoTributaria", "AliquotaPis", "ValorItem"}),
            (std::vector<std::string>{"P1|1|1.65|29.00"}));
  // The same 29.00 is grouped without the product, by the pair of situations, and the count is 2
  // because two receipts contribute to it.
  EXPECT_EQ(LeSped(B.Banco, "Q1900", Mes,
                   {"CodigoSituacaoTributariaPis", "CodigoSituacaoTributariaCofins", "ValorTotal", "QtdeCupons"}),
            (std::vector<std::string>{"1|1|29.00|2"}));
}

// ICMS-ST by state: the exits by their invoice's state, the received returns
// by the supplier's; and the PIS/COFINS C190 rows by product.
TEST(ExportaSPEDModulo, SubstituicaoPorEstadoEC190PorProduto) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, CadastrosSped);
  // The invoice has a sale item with an ICMS-ST of 5 and a return item with none, while its header
  // also says 5. This tells apart a sum over the items from one that repeats the header for each
  // group. The supplier's state is given by its address of type 2, as the incoming invoice is
  // inserted without one.
  Executa(B.Banco,
          {"insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS) values (902, 902, 2, 31)",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA, DATAEMISSAO,"
           " ENTRADASAIDA, VALORICMSSUBSTTRIB) values (901, 1, 901, 901, 1, '2024-03-10', 'S', 5)",
           "insert into ENDERECOSNFSAIDA (PK, FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, UF) values (901, 901, 2, 'PR')",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_NATUREZAFISCAL, CODITEM, CODIGOPRODUTO,"
           " QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, VALORICMSSUBSTTRIB) values (901, 901, 901, 1, 'B', 1, 100, 100, 5)",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_NATUREZAFISCAL, CODITEM, CODIGOPRODUTO,"
           " QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL) values (902, 901, 904, 2, 'A', 1, 30, 30)",
           "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, DATALANCAMENTO, VALORICMSSUBTRIBUT)"
           " values (901, 1, 902, 3, '2024-03-12', 4)",
           "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_NATUREZAFISCAL, CODITEM, QUANTIDADEITEM,"
           " VALORUNITARIO, VALORTOTAL, VALORICMSSUBSTTRIB) values (901, 901, 904, 1, 1, 40, 40, 4)"});
  const TParametrosSped Mes = MesSped(Data(2024, 3, 1), Data(2024, 3, 31));
  // PR has two rows, since exits and returns are kept apart: 5.00 for the sale item and 0.00 for
  // the return item, which is listed even without a value. Had the header been used, the second
  // would be 5.00 too. State key 31 of the supplier's address reads as MG.
  EXPECT_EQ(LeSped(B.Banco, "QE210", Mes, {"UF", "EntradaSaida", "Devolucao", "ValorIcmSubstTrib"}),
            (std::vector<std::string>{"MG|E|S|4.00", "PR|S|N|5.00", "PR|S|S|0.00"}));
  // Of the three items just the return of product A is left. The sale of B gives no row here, nor
  // does the incoming item, whose invoice names no document model.
  EXPECT_EQ(LeSped(B.Banco, "QC190_PisCofins", Mes, {"CodigoProduto", "EntradaSaida", "ValorItem"}),
            (std::vector<std::string>{"A|S|30.00"}));
}

// The PIS credit rows of C191 are details of the C190 groups: an NF-e entry
// that counts for PIS gives both; a paper entry with the same credit
// situation gives neither.
TEST(ExportaSPEDModulo, C191SoDasNotasDoC190) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, CadastrosSped);
  // The two entries agree in supplier, nature, product and situations and differ in model, '55'
  // against '01', and in amount. The amounts 40 and 60 tell which one was read, and a sum of 100
  // would mean that both were. The nature must be marked for PIS first, as the shared
  // registrations leave CALCULAPIS unset.
  Executa(B.Banco,
          {"update NATUREZAFISCAL set CALCULAPIS = 'S' where PK = 902",
           "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, DATALANCAMENTO, MODELONOTAFISCAL)"
           " values (901, 1, 902, 3, '2024-03-12', '55')",
           "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, DATALANCAMENTO, MODELONOTAFISCAL)"
           " values (902, 1, 902, 4, '2024-03-13', '01')",
           "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_NATUREZAFISCAL, CODITEM, CODIGOPRODUTO,"
           " QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, FK_SITUACAOTRIBUTARIAPIS, FK_SITUACAOTRIBUTARIACOFINS)"
           " values (901, 901, 902, 1, 'A', 1, 40, 40, 50, 50)",
           "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_NATUREZAFISCAL, CODITEM, CODIGOPRODUTO,"
           " QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, FK_SITUACAOTRIBUTARIAPIS, FK_SITUACAOTRIBUTARIACOFINS)"
           " values (902, 902, 902, 1, 'A', 1, 60, 60, 50, 50)"});
  const TParametrosSped Mes = MesSped(Data(2024, 3, 1), Data(2024, 3, 31));
  // The group has 40.00, so the entry of model '01' is not in it.
  EXPECT_EQ(LeSped(B.Banco, "QC190_PisCofins", Mes, {"CodigoProduto", "EntradaSaida", "ValorItem"}),
            (std::vector<std::string>{"A|E|40.00"}));
  // The detail query must choose its invoices by the same rule as the group query. If it looked at
  // the credit situation alone, the 60.00 of model '01' would appear as a detail with no C190 row
  // above it.
  EXPECT_EQ(LeSped(B.Banco, "QC191", Mes, {"CodigoEntidade", "EntradaSaida", "ValorItem"}),
            (std::vector<std::string>{"72|E|40.00"}));
  // QC195 follows the same choice. A change to the invoice filter of one of these three queries
  // has to be made in the other two as well, or groups and details stop matching.
  EXPECT_EQ(LeSped(B.Banco, "QC195", Mes, {"CodigoEntidade", "EntradaSaida", "ValorItem"}),
            (std::vector<std::string>{"72|E|40.00"}));
}

// The returns of one product in two invoices, another product between them:
// one C190 row per product, in the product's order.
TEST(ExportaSPEDModulo, C190UmaLinhaPorProduto) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, CadastrosSped);
  // The insertion order is B, A, A, with product A in both invoices. Neither the order of the keys
  // nor a grouping per invoice gives the expected result, so it depends on the query's own
  // grouping and sorting.
  Executa(B.Banco,
          {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA, DATAEMISSAO,"
           " ENTRADASAIDA) values (901, 1, 901, 901, 1, '2024-03-10', 'S')",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA, DATAEMISSAO,"
           " ENTRADASAIDA) values (902, 1, 901, 901, 2, '2024-03-11', 'S')",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_NATUREZAFISCAL, CODITEM, CODIGOPRODUTO,"
           " QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL) values (901, 901, 904, 1, 'B', 1, 10, 10)",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_NATUREZAFISCAL, CODITEM, CODIGOPRODUTO,"
           " QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL) values (902, 901, 904, 2, 'A', 1, 20, 20)",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_NATUREZAFISCAL, CODITEM, CODIGOPRODUTO,"
           " QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL) values (903, 902, 904, 1, 'A', 1, 5, 5)"});
  // Product A adds up across the invoices, 20 + 5 = 25.00, and comes before B, which was inserted
  // first. Grouping by invoice as well would give A twice, with 20.00 and 5.00.
  EXPECT_EQ(LeSped(B.Banco, "QC190_PisCofins", MesSped(Data(2024, 3, 1), Data(2024, 3, 31)),
                   {"CodigoProduto", "EntradaSaida", "Devolucao", "ValorItem"}),
            (std::vector<std::string>{"A|S|S|25.00", "B|S|S|10.00"}));
}
