// The bookkeeping exports' modules read on a real database. Folli: which invoices a period
// and direction deliver (by the RPS date when there is one), their items'
// taxation types, the customers and suppliers by code and registration date
// with their address and phones, the products by code, and an entity's
// phone of a type.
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

using TParametrosFoli = TParametrosQuery;

// Reads a query of the Folli module with the row format the expectations use: columns joined by
// "|" in the order of Colunas, nulls as "null". Rows are compared in the order the query delivers
// them.
std::vector<std::string> LeFoli(TKvDataBase& Banco, const std::string& Query, const TParametrosFoli& Parametros,
                                const std::vector<std::string>& Colunas) {
  return LeQueryDoModulo(Banco, "TRDmExportacaoFiscalFoli", Query, Parametros, Colunas);
}

// The counterpart for the Contmatic module. Both modules have a query called QNotasSaidas, with
// different columns and parameters, so the choice of reader decides which of the two a test reads.
std::vector<std::string> LeContmatic(TKvDataBase& Banco, const std::string& Query, const TParametrosFoli& Parametros,
                                     const std::vector<std::string>& Colunas) {
  return LeQueryDoModulo(Banco, "TRDMExportacaoFiscalContmatic", Query, Parametros, Colunas);
}

// Two customers (one also a supplier) and a supplier of company 1, a customer
// of another company, with accounts, addresses and phones.
const std::vector<std::string> EntidadesFoli{
    "insert into GRUPOEMPRESAS (PK, DESCRICAO) values (902, 'OUTRO GRUPO')",
    "insert into EMPRESAS (PK, NOME, FK_GRUPOEMPRESAS) values (902, 'OUTRA', 902)",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FORNECEDOR, FK_EMPRESAS, CNPJ, PESSOAJURIDICA, DATACADASTRO)"
    " values (901, 41, 'CLIENTE UM', 'S', 'N', 1, '11.222.333/0001-81', 'S', '2024-01-10')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FORNECEDOR, FK_EMPRESAS, CPF, PESSOAJURIDICA, DATACADASTRO)"
    " values (902, 42, 'CLIENTE FORNECEDOR', 'S', 'S', 1, '123.456.789-09', 'N', '2024-03-10')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FORNECEDOR, FK_EMPRESAS, DATACADASTRO)"
    " values (903, 43, 'FORNECEDOR', 'N', 'S', 1, '2024-02-10')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FORNECEDOR, FK_EMPRESAS, DATACADASTRO)"
    " values (904, 44, 'DE OUTRA EMPRESA', 'S', 'N', 902, '2024-02-10')",
    "insert into ENTIDADESDADOSCONTABEIS (FK_ENTIDADES, CONTACLIENTE, CONTAFORNECEDOR) values (902, '1.1.2.7', '2.1.1.7')",
    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, CIDADE)"
    " values (901, 902, 1, 'RUA DA COBRANCA', '1', 'SANTOS')",
    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, CIDADE)"
    " values (902, 902, 2, 'RUA PRINCIPAL', '200', 'CAMPINAS')",
    "insert into ENTIDADESTELEFONE (PK, FK_ENTIDADES, FK_TIPOTELEFONE, TELEFONE, RAMAL) values (903, 902, 2, '3232-2000', '12')",
    "insert into ENTIDADESTELEFONE (PK, FK_ENTIDADES, FK_TIPOTELEFONE, TELEFONE) values (901, 902, 1, '9999-0001')",
    "insert into ENTIDADESTELEFONE (PK, FK_ENTIDADES, FK_TIPOTELEFONE, TELEFONE) values (902, 902, 1, '9999-0002')",
};

// The code range 1 to 99 takes in all the entities above (41 to 44), so just the company, the role
// and the registration dates can leave one out. ClienteFornecedor is "C" for customers or "F" for
// suppliers.
TParametrosFoli EntidadesDe(const char* ClienteFornecedor, TValor Inicio, TValor Fim) {
  return {{"FK_EMPRESAS", I(1)},        {"iEntidadeInicial", I(1)}, {"iEntidadeFinal", I(99)},
          {"dCadastroInicial", Inicio}, {"dCadastroFinal", Fim},    {"ClienteFornecedor", T(ClienteFornecedor)}};
}

}  // namespace

// The first phone by key of the type, else of the alternative type; none
// when the entity has neither.
TEST(ExportacaoFiscalFoliModulo, TelefoneDaEntidadePorTipo) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, EntidadesFoli);
  // One call of the procedure and the rows it must return. An empty list means no row at all,
  // which is different from a row of nulls.
  struct TCaso {
    // The arguments as SQL text: entity, type wanted, alternative type. Being text, they can
    // include a literal null for "no alternative".
    const char* Chamada;
    // Entity 902 has two phones of type 1, and key 901 wins over 902. Type 2 is found directly
    // with its extension 12, so the alternative 1 is not used. Type 3 is missing and falls back to
    // type 1 when that is the alternative. Entity 901 has no phone.
    std::vector<std::vector<std::string>> Linhas;
  } Casos[] = {
      {"902, 1, null", {{"9999-0001", "null"}}},
      {"902, 2, 1", {{"3232-2000", "12"}}},
      {"902, 3, 1", {{"9999-0001", "null"}}},
      {"902, 3, null", {}},
      {"902, 3, 4", {}},
      {"901, 1, 2", {}},
  };
  // The call's text is added to the failure message, because otherwise the cases of this loop
  // could not be told apart.
  for (const TCaso& C : Casos)
    EXPECT_EQ(Linhas(B.Banco, std::string("select CTELEFONE, CRAMAL from PROC_TELEFONEENTIDADE(") + C.Chamada + ")"),
              C.Linhas)
        << C.Chamada;
}

// Customers or suppliers of the company, by code; the empty date leaves a
// bound out; the address of kind 2, the phones by kind and the accounts.
TEST(ExportacaoFiscalFoliModulo, ClientesEFornecedores) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, EntidadesFoli);
  const std::vector<std::string> Colunas{
      "Codigo",     "Nome", "Endereco", "Numero", "Cidade", "ContaCliente", "TelefoneResidencial", "TelefoneComercial",
      "TelefoneFax"};
  // 1899-12-30 is day zero of Delphi's TDateTime, the value of a date left empty. The query takes
  // it as "no bound" and not as a real limit; read literally as the final date it would exclude
  // everybody.
  const TValor Vazia = Data(1899, 12, 30);
  // Customer 41 has no address, phone or account and is still delivered, with nulls in those
  // columns. For 42 the address of type 2 is used and not the billing one of type 1, and of its
  // two type 1 phones the one with the lower key. Entity 44 belongs to company 902 and stays out.
  EXPECT_EQ(
      LeFoli(B.Banco, "QEntidades", EntidadesDe("C", Vazia, Vazia), Colunas),
      (std::vector<std::string>{"41|CLIENTE UM|null|null|null|null|null|null|null",
                                "42|CLIENTE FORNECEDOR|RUA PRINCIPAL|200|CAMPINAS|1.1.2.7|9999-0001|3232-2000|null"}));
  // Entity 42 is both customer and supplier, so it appears in this list as well as in the one
  // above, here with its supplier account. 43 has no accounts row and reads null.
  EXPECT_EQ(LeFoli(B.Banco, "QEntidades", EntidadesDe("F", Vazia, Vazia), {"Codigo", "ContaFornecedor"}),
            (std::vector<std::string>{"42|2.1.1.7", "43|null"}));
  // With just the lower bound set, 41 (registered on January 10) drops out and 42 (March 10)
  // stays.
  EXPECT_EQ(LeFoli(B.Banco, "QEntidades", EntidadesDe("C", Data(2024, 2, 1), Vazia), {"Codigo"}),
            (std::vector<std::string>{"42"}));
  // With just the upper bound set, 42 (March 10) drops out and 43 (February 10) stays.
  EXPECT_EQ(LeFoli(B.Banco, "QEntidades", EntidadesDe("F", Vazia, Data(2024, 2, 28)), {"Codigo"}),
            (std::vector<std::string>{"43"}));
}

// Outgoing-table invoices by direction and by the RPS date when set; the
// classification's code and the operation's rates; another company's never.
TEST(ExportacaoFiscalFoliModulo, NotasSaidaPorDirecaoEDataDoRps) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, EntidadesFoli);
  // Invoices 12 and 13 have issue and RPS dates on opposite sides of a month's end. Number 12 was
  // issued on February 28 with an RPS of March 2, number 13 on March 30 with an RPS of April 1.
  // Only 10 has an operation, and 14 belongs to company 902 although its date fits.
  Executa(
      B.Banco,
      {"insert into CLASSIFICACAOOPNOTA (PK, CODIGO, DESCRICAO) values (901, 1, 'MERCADORIAS')",
       "insert into OPNOTAFISCAL (PK, FK_EMPRESAS, FK_CLASSIFICACAOOPNOTA, PERCENTUALIR, CODIGOSERVICO)"
       " values (901, 1, 901, 1.5, '1401')",
       "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, SERIENOTAFISCAL, ESPECIE) values (901, 1, 901, '1', 'NF')",
       "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA,"
       " DATAEMISSAO, ENTRADASAIDA) values (901, 1, 901, 901, 901, 10, '2024-03-15', 'S')",
       "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA, DATAEMISSAO,"
       " ENTRADASAIDA) values (902, 1, 901, 901, 11, '2024-03-20', 'E')",
       "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA, DATAEMISSAO,"
       " DATAEMISSAORPS) values (903, 1, 901, 901, 12, '2024-02-28', '2024-03-02')",
       "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA, DATAEMISSAO,"
       " DATAEMISSAORPS) values (904, 1, 901, 901, 13, '2024-03-30', '2024-04-01')",
       "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, DATAEMISSAO)"
       " values (905, 902, 904, 14, '2024-03-15')"});
  // The period is fixed to March 2024 so that the three reads below differ in direction alone: "T"
  // for both, "E" for entries, "S" for exits.
  const auto Periodo = [](const char* Direcao) {
    return TParametrosFoli{{"FK_EMPRESAS", I(1)},
                           {"sEntradaSaida", T(Direcao)},
                           {"DataInicial", Data(2024, 3, 1)},
                           {"DataFinal", Data(2024, 3, 31)}};
  };
  const std::vector<std::string> Colunas{"CodigoNota",        "EntradaSaida", "Especie",
                                         "CodigoClassOpNota", "PercentualIR", "CodigoServico"};
  // Number 12 is in and 13 is out, the reverse of what their issue dates would give. Invoices
  // without an operation are kept, with nulls for the classification, rate and service code.
  // Number 12 was inserted without a direction and reads as "S".
  EXPECT_EQ(LeFoli(B.Banco, "QNotasSaidas", Periodo("T"), Colunas),
            (std::vector<std::string>{"12|S|NF|null|null|null", "10|S|NF|1|1.50|1401", "11|E|NF|null|null|null"}));
  // Number 11 is an entry although it lies in the outgoing table, so the direction field decides
  // and not the table.
  EXPECT_EQ(LeFoli(B.Banco, "QNotasSaidas", Periodo("E"), {"CodigoNota"}), (std::vector<std::string>{"11"}));
  EXPECT_EQ(LeFoli(B.Banco, "QNotasSaidas", Periodo("S"), {"CodigoNota"}), (std::vector<std::string>{"12", "10"}));
}

// Items with their CFOP, the taxation letters of their situations and the
// product's type.
TEST(ExportacaoFiscalFoliModulo, ItensComTiposDeTributacao) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, EntidadesFoli);
  // The invoice was issued in February and booked in March, so the read below shows which of the
  // two dates counts. The nature has a third part, '5.102.01', which the export must not deliver.
  Executa(B.Banco,
          {"insert into NATUREZAFISCAL (PK, FK_EMPRESAS, CODIGONATUREZA) values (901, 1, '5.102.01')",
           "insert into SITUACAOTRIBUTARIAICMS (PK, CODIGO, TIPOTRIBUTACAO) values (901, '940', 'I')",
           "insert into SITUACAOTRIBUTARIAIPI (PK, CODIGO, TIPOTRIBUTACAO) values (901, '950', 'T')",
           "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, DATAEMISSAO, DATALANCAMENTO)"
           " values (901, 1, 903, 77, '2024-02-28', '2024-03-04')",
           "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_NATUREZAFISCAL, FK_SITUACAOTRIBUTARIAICMS,"
           " FK_SITUACAOTRIBUTARIAIPI, CODITEM, QUANTIDADEITEM, VALORTOTAL, VALORIPI)"
           " values (901, 901, 901, 901, 901, 1, 2, 118, 18)"});
  // Asking for March finds the invoice, so the booking date 2024-03-04 selects it and not the
  // issue date 2024-02-28.
  EXPECT_EQ(LeFoli(B.Banco, "QNotasEntradas",
                   {{"FK_EMPRESAS", I(1)}, {"DataInicial", Data(2024, 3, 1)}, {"DataFinal", Data(2024, 3, 31)}},
                   {"Pk", "CodigoNota"}),
            (std::vector<std::string>{"901|77"}));
  // The nature is cut to its CFOP: '5.102.01' becomes 5.102. The total is the stored 118.00, and
  // the IPI of 18.00 is delivered beside it, neither added nor taken off. The letters come from
  // the situations' TIPOTRIBUTACAO, not from their codes 940 and 950.
  EXPECT_EQ(
      LeFoli(B.Banco, "QItensNotaEntrada", {{"Pk", I(901)}},
             {"NaturezaFiscal", "QuantidadeItem", "ValorTotal", "ValorIpi", "TipoTributacaoIcms", "TipoTributacaoIpi"}),
      (std::vector<std::string>{"5.102|2.000000|118.00|18.00|I|T"}));
}

// The Contmatic module: an outgoing invoice's state from its delivery
// address, its customer's accounts, the operation's flags defaulting to "N";
// items by CFOP, ICMS taxation letter and rate; the company's state; the
// group's default accounts.
TEST(ExportacaoFiscalContmaticModulo, NotaItensEstadoEContas) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, EntidadesFoli);
  // The invoice has two addresses with different states, RJ for type 1 and MG for type 2, and no
  // operation. Its four items differ in CFOP, taxation letter or rate, and are inserted out of the
  // expected order. One accounts row belongs to group 1 and the other to company 902.
  Executa(B.Banco,
          {"insert into NATUREZAFISCAL (PK, FK_EMPRESAS, CODIGONATUREZA) values (901, 1, '6.102')",
           "insert into NATUREZAFISCAL (PK, FK_EMPRESAS, CODIGONATUREZA) values (902, 1, '5.102')",
           "insert into SITUACAOTRIBUTARIAICMS (PK, CODIGO, TIPOTRIBUTACAO) values (901, '900', 'T')",
           "insert into SITUACAOTRIBUTARIAICMS (PK, CODIGO, TIPOTRIBUTACAO) values (902, '940', 'I')",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, DATAEMISSAO, NOMECLIENTE)"
           " values (901, 1, 902, 55, '2024-05-05', 'CLIENTE FORNECEDOR')",
           "insert into ENDERECOSNFSAIDA (PK, FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, UF) values (901, 901, 1, 'RJ')",
           "insert into ENDERECOSNFSAIDA (PK, FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, UF) values (902, 901, 2, 'MG')",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_NATUREZAFISCAL, FK_SITUACAOTRIBUTARIAICMS,"
           " CODITEM, ALIQUOTAICMS) values (901, 901, 901, 901, 1, 12)",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_NATUREZAFISCAL, FK_SITUACAOTRIBUTARIAICMS,"
           " CODITEM, ALIQUOTAICMS) values (902, 901, 902, 901, 2, 18)",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_NATUREZAFISCAL, FK_SITUACAOTRIBUTARIAICMS,"
           " CODITEM, ALIQUOTAICMS) values (903, 901, 902, 902, 3, 0)",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_NATUREZAFISCAL, FK_SITUACAOTRIBUTARIAICMS,"
           " CODITEM, ALIQUOTAICMS) values (904, 901, 902, 901, 4, 7)",
           "insert into CONTASINTEGRACAOCONTABIL (PK, FK_GRUPOEMPRESAS, CLIENTESSINTETICO, FORNECEDORESSINTETICO)"
           " values (901, 1, '1.1.2', '2.1.1')",
           "insert into CONTASINTEGRACAOCONTABIL (PK, FK_EMPRESAS, CLIENTESSINTETICO) values (902, 902, '9.9')"});
  // MG shows that the address of type 2 gives the state. The accounts are those of entity 902,
  // which has both since it is customer and supplier. As the invoice has no operation, both flags
  // read "N" instead of null.
  EXPECT_EQ(
      LeContmatic(B.Banco, "QNotasSaidas",
                  {{"FK_EMPRESAS", I(1)}, {"DataInicial", Data(2024, 5, 1)}, {"DataFinal", Data(2024, 5, 31)}},
                  {"CodigoNota", "UF", "ContaCliente", "ContaFornecedor", "OperacaoDevolucao", "CalculaIcmsSimples"}),
      (std::vector<std::string>{"55|MG|1.1.2.7|2.1.1.7|N|N"}));
  // The order is CFOP, then letter, then rate. Under 5.102 the "I" row precedes the "T" rows, and
  // 7.00 precedes 18.00 because rates sort as numbers; as text, "18.00" would come first.
  EXPECT_EQ(LeContmatic(B.Banco, "QBaseIcmsNotaSaida", {{"Pk", I(901)}},
                        {"NaturezaFiscal", "TipoTributacaoIcms", "AliquotaIcms"}),
            (std::vector<std::string>{"5.102|I|0.00", "5.102|T|7.00", "5.102|T|18.00", "6.102|T|12.00"}));
  // Company 1 has no accounts row of its own and gets that of its group. The row of company 902,
  // with '9.9', must not be delivered.
  EXPECT_EQ(LeContmatic(B.Banco, "QContasIntegracaoContabil", {{"FK_EMPRESAS", I(1)}},
                        {"ClientesSintetico", "FornecedoresSintetico"}),
            (std::vector<std::string>{"1.1.2|2.1.1"}));
  // The test inserts no state for company 1, so it checks the number of rows, exactly one, and not
  // which state that is.
  EXPECT_EQ(LeContmatic(B.Banco, "QUFLicenciado", {{"FK_EMPRESAS", I(1)}}, {"SiglaEstados"}).size(), 1u);
}
