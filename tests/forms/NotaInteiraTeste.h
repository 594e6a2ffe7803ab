#pragma once
// A whole invoice for the totals of the invoice form: its rows, and the
// items' and header's values once its first discount of 10 % is typed.
#include <string>
#include <vector>

namespace NotaInteiraTeste {

// Customer 11, a company of the company's state; operation 21 retaining
// INSS 11, IR 1.5, PIS 0.65, COFINS 3, CSLL 1 and the ISS, with automatic
// recalculation; invoice 110 of series 30, ISS 5 %, freight 60.00: goods A
// 10 x 100.00 (IPI CST 50 10 %, ICMS 18 %, PIS/COFINS CST 01, 30 % of total
// taxes, net 3 and gross 3.5), goods B 5 x 100.00 (IPI CST 53, ICMS 18 %,
// PIS/COFINS CST 07, net 1 and gross 1.2), service S 400.00 taxed by INSS
// (ICMS CST 41, PIS/COFINS CST 01); the items' nature 61 bills.
inline std::vector<std::string> Linhas() {
  const std::string Item =
      "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
      " QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, INCORPORANOTOTAL, FK_SITUACAOTRIBUTARIAICMS, ALIQUOTAICMS,"
      " FK_SITUACAOTRIBUTARIAIPI, ALIQUOTAIPI, FK_ORIGEMMERCADORIA, FK_ENQUADRAMENTOIPI, FK_TIPOCALCULOPISCOFINS,"
      " FK_SITUACAOTRIBUTARIAPIS, FK_SITUACAOTRIBUTARIACOFINS, ALIQUOTAPIS, ALIQUOTACOFINS, PESOLIQUIDO,"
      " PESOBRUTO, PERCENTUALTOTALIMPOSTOS, TRIBUTADOINSS, FK_NATUREZAFISCAL) values ";
  return {
      "update EMPRESAS set SIMPLESNACIONAL = 'N' where PK = 1",
      "update CONFIGURACAOFATURAMENTO set TOTALIZAPESONF = 'S' where FK_EMPRESAS = 1",
      "update CONFIGURACAOVENDAS set SOMAQUANTIDADEVOLUMES = 'S' where FK_EMPRESAS = 1",
      "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, PESSOAJURIDICA, FK_PAISES,"
      " INSCRICAOESTADUAL) values (11, 11, 'CLIENTE EMPRESA', 'S', 1, 'S', 1, '110042490114')",
      "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (11, 11, 'N', 'S')",
      "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
      " FK_FINALIDADEEMISSAONF, PERCENTUALINSS, PERCENTUALIR, PERCENTUALPIS, PERCENTUALCOFINS, PERCENTUALCSLL,"
      " RETEMISS, CALCULAICMS, CALCULAIPI, CALCULAPIS, CALCULACOFINS, RECALCULOAUTOMATICOIMPOSTOS,"
      " SOLICITACLIENTEFORNECEDOR) values (21, 21, 'VENDA E SERVICO', 'S', 1, 1, 1, 11, 1.5, 0.65, 3, 1, 'S', 'S',"
      " 'S', 'S', 'S', 'S', 'C')",
      "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, FATURAMENTO, INCORPORANOTOTAL)"
      " values (61, 1, '5.101', 'S', 'S')",
      "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (52, 1, 'A1', 'ARRUELA')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (52, 52, 'A1')",
      "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO)"
      " values (53, 1, 'S2', 'INSTALACAO', 10)",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (53, 53, 'S2')",
      "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA, FK_ENTIDADES,"
      " DATAEMISSAO, STATUSNOTA, FK_FINALIDADEEMISSAONF, FK_TIPOCALCULOICMS, PERCENTUALISS, SERVICONOMUNICIPIO,"
      " VALORFRETE, FRETESEGURODESPACESSBASEIPI) values (110, 1, 30, 21, 110, 11, '2024-03-11', 'N', 1, 1, 5,"
      " 'S', 60, 'N')",
      "insert into ENDERECOSNFSAIDA (FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, CEP, ENDERECO, NUMERO, BAIRRO, CIDADE, UF)"
      " values (110, 2, '80010-000', 'RUA XV', '100', 'CENTRO', 'CURITIBA', 'PR')",
      Item + "(111, 110, 1, 52, 'A1', 10, 100, 1000, 'S', 1, 18, 1, 10, 1, 999, 1, 1, 1, 1.65, 7.6, 3, 3.5, 30, 'N', 61)",
      Item + "(112, 110, 2, 52, 'A1', 5, 100, 500, 'S', 1, 18, 4, 0, 1, 999, 1, 7, 7, 0, 0, 1, 1.2, 0, 'N', 61)",
      Item + "(113, 110, 3, 53, 'S2', 1, 400, 400, 'S', 6, 0, 4, 0, 1, 999, 1, 1, 1, 1.65, 7.6, 0, 0, 0, 'S', 61)",
  };
}

struct TValorCampo {
  const char* Campo;
  double Valor;
};
struct TItemEsperado {
  int Pk;
  std::vector<TValorCampo> Campos;
};

// The discount and freight shares and the taxes of each item: the IPI on the
// goods less their discount (900.00 at 10 %), the ICMS base of this
// contributor's goods less the discount, with the freight and without the IPI.
inline const std::vector<TItemEsperado>& ItensEsperados() {
  static const std::vector<TItemEsperado> Itens{
      {111,
       {{"DESCONTOPROPORCIONAL", 100}, {"FRETEPROPORCIONAL", 36}, {"VALORIPI", 90}, {"BASEICMS", 936},
        {"VALORICMS", 168.48}, {"VALORPIS", 14.85}, {"VALORCOFINS", 68.40}, {"VALORTOTALIMPOSTOS", 270}}},
      {112, {{"DESCONTOPROPORCIONAL", 50}, {"FRETEPROPORCIONAL", 12}, {"BASEICMS", 462}, {"VALORICMS", 83.16}}},
      {113, {{"DESCONTOPROPORCIONAL", 40}, {"FRETEPROPORCIONAL", 12}, {"VALORPIS", 5.94}, {"VALORCOFINS", 27.36}}},
  };
  return Itens;
}

// The header's totals and retentions.
inline const std::vector<TValorCampo>& CabecalhoEsperado() {
  static const std::vector<TValorCampo> Cabecalho{
      {"TOTALMERCADORIAS", 1500},      {"VALORSERVICO", 400},         {"BASEICMS", 1398},
      {"TOTALICMS", 251.64},           {"BASEIPI", 900},              {"TOTALIPI", 90},
      {"VALORPISMERCADORIAS", 14.85},  {"VALORCOFINSMERCADORIAS", 68.40}, {"VALORPISSERVICO", 5.94},
      {"VALORCOFINSSERVICO", 27.36},   {"VALORTOTALIMPOSTOS", 270},   {"VALORTOTALDESCONTO", 190},
      {"VALORISS", 20},                {"BASEINSS", 400},             {"VALORINSS", 44},
      {"BASEIR", 400},                 {"VALORIRRETIDO", 0},          {"VALORPISRETIDO", 2.60},
      {"VALORCOFINSRETIDO", 12},       {"VALORCSLL", 4},              {"VALOROUTROSIMPSERV", 18.60},
      {"TOTALPESOBRUTO", 4.7},         {"TOTALPESOLIQUIDO", 4},       {"TOTALVOLUMES", 15},
      {"CalcValorTotalProdutos", 1500}, {"TOTALNOTASAIDA", 1860},
  };
  return Cabecalho;
}

}  // namespace NotaInteiraTeste
