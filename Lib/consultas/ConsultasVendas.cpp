#include "Lib/consultas/ConsultasTelas.h"

const std::vector<DefinicaoConsultaTela>& ConsultasVendas() {
  static const std::vector<DefinicaoConsultaTela> Consultas{
      {"Vendas.ValorTipoCampoDinamicoCodigo1",
       "select PK from VALORESTIPOCAMPODINAMICO where FK_TIPOCAMPODINAMICO = :TIPO and CODIGO = 1",
       {"DMCadPedidoVenda"}},
      {"Vendas.FinanceiroDaOperacao",
       "select GERAFINANCEIRO, DEFINEPARCELAMENTOPEDIDO from OPNOTAFISCAL where PK = :OPERACAO",
       {"DMCadOrcamento"}},
      {"Vendas.TipoPagamentoDoCliente",
       "select first 1 FK_TIPOPAGAMENTORECEBIMENTO from CLIENTES where FK_ENTIDADES = :CLIENTE",
       {"DMCadOrcamento"}},
      {"Vendas.BloqueioDoCliente",
       "select E.FK_SITUACAO, E.FK_TIPOBLOQUEIO, E.OBSERVACAOBLOQUEIO, B.DESCRICAO from ENTIDADES E"
       " left outer join TIPOBLOQUEIOENTIDADES B on B.PK = E.FK_TIPOBLOQUEIO where E.PK = :CLIENTE",
       {"DMCadOrcamento"}},
      {"Vendas.TipoFaturamentoDaNatureza",
       "select TIPOFATURAMENTO from NATUREZAFISCAL where PK = :PK",
       {"DMCadOrcamento"}},
      {"Vendas.PedidoPorNumeroDoCliente",
       "select first 1 NUMEROPEDIDOVENDA from PEDIDOVENDA where FK_EMPRESAS = :EMPRESA"
       " and NUMEROPEDIDOCLIENTE = :NUMERO and PK <> :PK order by NUMEROPEDIDOVENDA",
       {"DMCadPedidoVenda"}},
      {"Vendas.ProdutoDoItem",
       "select G.CODIGOPRODUTO, G.FK_PRODUTOS, PR.FK_UNIDADEESTOQUE, PR.CONTROLAESTOQUE, PR.CONTROLANUMEROSERIE, PR.QTDEEMBALAGEM, PR.FK_UNIDADEEMBALAGEM,"
       " PR.PRECOMINIMO, PR.MINIMOPARAPRODUCAO, PR.PERCENTUALDESMEMBRO, PR.USAMODELAGEMDINAMICA from GRADEPRODUTO G"
       " join PRODUTOS PR on PR.PK = G.FK_PRODUTOS where G.PK = :PK",
       {"DMCadPedidoVenda"}},
      {"Vendas.EstoqueDaNatureza",
       "select O.FK_ESTOQUELCTO1, O.PERMITENEGATPRIMEIRO, O.PERMITENEGATSEGUNDO from NATUREZAFISCAL N"
       " join OPFISICAESTOQUE O on O.PK = N.FK_OPFISICAESTOQUE where N.PK = :PK",
       {"DMCadPedidoVenda"}},
      {"Vendas.ContatoPadraoDoCliente",
       "select first 1 PK from ENTIDADESCONTATO where FK_ENTIDADES = :CLIENTE and PADRAO = 'S'"
       " order by PK",
       {"DMCadOrcamento"}},
      {"Vendas.MoedaDaTabelaPreco",
       "select M.ABREVIACAO from TABELAPRECOVENDA T join MOEDAS M on M.PK = T.FK_MOEDAS"
       " where T.PK = :TABELA",
       {"DMCadOrcamento"}},
      {"Vendas.CalculosDaOperacao",
       "select O.CALCULAICMS, O.CALCULAIPI, O.GERAFINANCEIRO, O.DEFINEPARCELAMENTOPEDIDO, O.PERCENTUALISS, "
       "O.PERCENTUALIR, O.PERCENTUALPIS, O.PERCENTUALCOFINS, O.PERCENTUALCSLL, O.CALCULAICMSSUBSTTRIB, "
       "O.PARCELAMENTOOBRIGATORIO, O.OPERACAOVENDA, H.FK_CLASSFINANCEIRA from OPNOTAFISCAL O "
       "left join HISTORICO H on H.PK = O.FK_HISTORICO where O.PK = :OPERACAO",
       {"DMCadPedidoVenda"}},
      {"Vendas.ClassFinanceiraDaOperacao",
       "select H.FK_CLASSFINANCEIRA from OPNOTAFISCAL O join HISTORICO H on H.PK = O.FK_HISTORICO"
       " where O.PK = :PK",
       {"DMCadPedidoVenda"}},
  };
  return Consultas;
}
