#pragma once
// The selects that several production modules read alike: an order's
// origins, a phase's other expenses, a posting's
// stoppages, scrap, employees and residues, a production order's quality
// records with their measures, one phase of an order, and the lot and
// serial-number movements of a document row; the check of a read that
// names an order's phase; the hourly cost of an order's phase; and the
// phases and postings of the production queries.
#include <string>

#include "server/core/DefinicaoModulo.h"

// A parameter holding the key of an order's phase: its order's company.
inline DefinicaoChaveMestre ChaveDaFase(const char* Param) {
  return {.Param = Param, .Tabela = "FASESORDEMPRODUCAO", .Acima = {{"FK_ORDEMPRODUCAO", "ORDEMPRODUCAO"}}};
}

// An order's origins: the sales order delivery with its item, order and the
// customer's code of the product, or an incoming invoice item, or manual.
inline const std::string SqlOrigemProducao =
    "select cast(R.Pk as integer) as Pk, R.FK_Entidades, R.FK_EntregaPedidoVenda, R.FK_ItensNotaEntrada,\n"
    "  R.FK_OrdemProducao, R.Observacao, R.Quantidade, EP.DataPrevista, IP.CodigoItem, PV.NumeroPedidoVenda,\n"
    "  PV.NumeroPedidoCliente, PV.DataEmissao, cast(PV.Pk as integer) as PkPedidoVenda, E.Nome,\n"
    "  (select first 1 CP.CodigoProdutoCliente from ClienteProduto CP\n"
    "    where CP.FK_Entidades = E.Pk and CP.FK_Produtos = G.FK_Produtos order by CP.Pk) as CodigoProdutoCliente\n"
    "from OrigemProducao R\n"
    "  left outer join EntregaPedidoVenda EP on EP.Pk = R.FK_EntregaPedidoVenda\n"
    "  left outer join ItensPedidoVenda IP on IP.Pk = EP.FK_ItensPedidoVenda\n"
    "  left outer join PedidoVenda PV on PV.Pk = IP.FK_PedidoVenda\n"
    "  left outer join Entidades E on E.Pk = coalesce(R.FK_Entidades, PV.FK_Entidades)\n"
    "  left outer join GradeProduto G on G.Pk = IP.FK_GradeProdutos\n"
    "where R.FK_ORDEMPRODUCAO = :Pk";

// A phase's other expenses.
inline const std::string SqlOutrasDespesas =
    "select cast(D.Pk as integer) as Pk, D.FK_FasesOrdemProducao, D.Data, D.Descricao, D.Documento, D.Quantidade,\n"
    "  D.ValorTotal, D.ValorUnitario\n"
    "from OutrasDespesasProducao D\n"
    "where D.FK_FASESORDEMPRODUCAO = :Pk";

inline const std::string SqlParadaProducao =
    "select cast(P.Pk as integer) as Pk, P.FK_ApontamentoProducao, P.FK_MotivoParadaProducao, P.Tempo,\n"
    "  M.Codigo as CodigoParadaProducao, M.Descricao as DescricaoParadaProducao\n"
    "from ParadaProducao P\n"
    "  left outer join MotivoParadaProducao M on M.Pk = P.FK_MotivoParadaProducao\n"
    "where P.FK_APONTAMENTOPRODUCAO = :Pk";

inline const std::string SqlRefugoProducao =
    "select cast(R.Pk as integer) as Pk, R.FK_ApontamentoProducao, R.FK_MotivoRefugo, R.Quantidade,\n"
    "  M.Codigo as CodigoMotivoRefugo, M.Descricao as DescricaoMotivoRefugo\n"
    "from RefugoProducao R\n"
    "  left outer join MotivoRefugo M on M.Pk = R.FK_MotivoRefugo\n"
    "where R.FK_APONTAMENTOPRODUCAO = :Pk";

inline const std::string SqlFuncionariosApontamento =
    "select cast(FA.Pk as integer) as Pk, FA.FK_ApontamentoProducao, FA.FK_Funcionarios, FA.Data, FA.HoraInicio,\n"
    "  FA.HoraTermino, FA.ValorCustoHora, FA.ValorCustoTotal, F.Nome as NomeFuncionario\n"
    "from FuncionariosApontamento FA\n"
    "  left outer join Funcionarios F on F.Pk = FA.FK_Funcionarios\n"
    "where FA.FK_APONTAMENTOPRODUCAO = :Pk";

inline const std::string SqlResiduosProducao =
    "select cast(R.Pk as integer) as Pk, R.FK_ApontamentoProducao, R.FK_GradeProduto, R.Quantidade, G.CodigoProduto,\n"
    "  G.Descricao\n"
    "from ResiduosProducao R\n"
    "  left outer join GradeProduto G on G.Pk = R.FK_GradeProduto\n"
    "where R.FK_APONTAMENTOPRODUCAO = :Pk";

// The postings of a phase, the phase's key in Parametro, with their scrap added up.
inline std::string SqlApontamentosDaFase(const std::string& Parametro) {
  return "select A.Pk, A.FK_FasesOrdemProducao, A.FK_ProgramacaoProducao, A.FK_Usuarios, A.DataInicio, A.DataTermino,\n"
         "  A.HoraInicio, A.HoraTermino, A.Observacao, A.QuantidadeProduzida, U.Nome as NomeUsuario,\n"
         "  (select N.sNomes from P_NomesFuncionariosApontamento(A.Pk) N) as NomesFuncionarios,\n"
         "  (select sum(R.Quantidade) from RefugoProducao R where R.FK_ApontamentoProducao = A.Pk) as TotalRefugo\n"
         "from ApontamentoProducao A\n"
         "  left outer join Usuarios U on U.Pk = A.FK_Usuarios\n"
         "where A.FK_FASESORDEMPRODUCAO = :" +
         Parametro;
}

inline const std::string SqlControleQualidade =
    "select Q.Pk, Q.FK_Funcionarios, Q.FK_OrdemProducao, Q.FK_StatusControleQualidade, Q.Data, Q.Observacao,\n"
    "  S.Descricao as DescricaoStatus\n"
    "from ControleQualidade Q\n"
    "  left outer join StatusControleQualidade S on S.Pk = Q.FK_StatusControleQualidade\n"
    "where Q.FK_ORDEMPRODUCAO = :Pk";

inline const std::string SqlMedidasQualidade =
    "select cast(M.Pk as integer) as Pk, M.FK_ControleQualidade, M.FK_Medidas, M.MaximoEncontrado,\n"
    "  M.MinimoEncontrado, ME.MedidoEm, ME.Descricao as DescricaoMedida\n"
    "from MedidasControleQualidade M\n"
    "  left outer join Medidas ME on ME.Pk = M.FK_Medidas\n"
    "where M.FK_CONTROLEQUALIDADE = :Pk";

// One phase of an order by its key: the eleven columns its forms write and
// the phase's description.
inline const std::string SqlFaseOrdemProducao =
    "select F.Pk, F.FK_FasesProducao, F.FK_OrdemProducao, F.FK_StatusFaseProducao, F.Codigo, F.TempoSetup,\n"
    "  F.FaseExterna, F.Observacao, F.Procedimento, F.ProducaoHora, F.QuantidadeOperacoes, FP.Descricao\n"
    "from FasesOrdemProducao F\n"
    "  left outer join FasesProducao FP on FP.Pk = F.FK_FasesProducao\n"
    "where F.Pk = :iFK_FaseOrdemProducao";

// The lot movements of the document rows whose key the column Ligacao
// holds (the master row's key :Pk), Condicao added to the selection.
inline std::string SqlMovtoLoteDoDocumento(const std::string& Ligacao, const std::string& Condicao = "") {
  return "select cast(M.Pk as integer) as Pk, M.FK_LoteProduto, M." + Ligacao +
         ", M.FK_Estoque, M.Quantidade, M.EntradaSaida,\n"
         "  M.OrdemLancamento, L.Numero, L.Validade, L.Observacao\n"
         "from MovtoLoteProduto M\n"
         "  left outer join LoteProduto L on L.Pk = M.FK_LoteProduto\n"
         "where M." + Ligacao + " = :Pk" + Condicao;
}

// The serial-number movements of the document rows whose key the column
// Ligacao holds (:Pk); Colunas the movement's columns read after its key.
inline std::string SqlMovtoNumeroSerieDoDocumento(const std::string& Ligacao, const std::string& Colunas) {
  return "select cast(M.Pk as integer) as Pk, " + Colunas +
         ", N.NumeroSerie, N.Identificador\n"
         "from MovtoNumeroSerieProduto M\n"
         "  left outer join NumeroSerieProduto N on N.Pk = M.FK_NumeroSerieProduto\n"
         "where M." + Ligacao + " = :Pk";
}

// The serial-number movement columns of an input line's serial rows.
inline const std::string ColunasNumeroSerieDoInsumo =
    "M.FK_Empresas, M.FK_GradeProduto, M.FK_ItensNotaFiscalSaida, M.FK_ItensNotaEntrada,\n"
    "  M.FK_LancamentoEstoque, M.FK_InsumosConsumidos, M.FK_NumeroSerieProduto";

// The hourly cost of the order phase F of an order of the variant G: the
// phase's own, else that of the product's registered phase of the same
// phase registration, else that of the phase registration (null or 0 is
// none); 0 when none has one.
inline std::string SqlCustoHoraFase(const std::string& F, const std::string& G) {
  return "coalesce(nullif(" + F + ".CustoHora, 0),\n"
         "    nullif((select first 1 PP.CustoHora from FasesProducaoProduto PP where PP.FK_Produtos = " + G +
         ".FK_Produtos\n"
         "      and PP.FK_FasesProducao = " + F + ".FK_FasesProducao order by PP.Codigo, PP.Pk), 0),\n"
         "    (select FP.CustoHora from FasesProducao FP where FP.Pk = " + F + ".FK_FasesProducao), 0)";
}

// An order's phases with their produced and scrapped quantities (each
// posting's produced quantity once, whatever its scrap rows), and Extra
// columns; for the nest under an order (:Pk).
inline std::string SqlFasesProducaoConsulta(const std::string& Extra) {
  return "select cast(F.Pk as integer) as Pk, F.FK_OrdemProducao, F.FK_StatusFaseProducao, F.Codigo, F.FaseExterna,\n"
         "  F.Observacao, F.Procedimento, F.ProducaoHora, F.QuantidadeOperacoes, F.FatorConversao, F.TempoSetup,\n"
         "  FP.Descricao, S.Descricao as DescricaoStatusFaseProducao,\n"
         "  coalesce((select sum(abs(A.QuantidadeProduzida)) from ApontamentoProducao A\n"
         "    where A.FK_FasesOrdemProducao = F.Pk), 0) as QuantidadeProduzida,\n"
         "  coalesce((select sum(abs(RF.Quantidade)) from ApontamentoProducao A\n"
         "    join RefugoProducao RF on RF.FK_ApontamentoProducao = A.Pk\n"
         "    where A.FK_FasesOrdemProducao = F.Pk), 0) as QuantidadeRefugo" + Extra + "\n"
         "from FasesOrdemProducao F\n"
         "  join OrdemProducao O on O.Pk = F.FK_OrdemProducao\n"
         "  left outer join GradeProduto G on G.Pk = O.FK_GradeProduto\n"
         "  left outer join FasesProducao FP on FP.Pk = F.FK_FasesProducao\n"
         "  left outer join StatusFaseProducao S on S.Pk = F.FK_StatusFaseProducao\n"
         "where F.FK_ORDEMPRODUCAO = :Pk\n"
         "order by F.Codigo, F.Pk";
}

// A phase's postings, all columns, with the user's and employees' names and
// the posting's scrap (absolute), and Extra columns; for the nest under a
// phase (:Pk).
inline std::string SqlApontamentosProducaoConsulta(const std::string& Extra) {
  return "select A.Pk, A.FK_FasesOrdemProducao, A.FK_ProgramacaoProducao, A.FK_Usuarios, A.DataInicio, A.DataTermino,\n"
         "  A.HoraInicio, A.HoraTermino, A.Observacao, A.QuantidadeProduzida, U.Nome as NomeUsuario,\n"
         "  (select N.sNomes from P_NomesFuncionariosApontamento(A.Pk) N) as NomesFuncionarios,\n"
         "  coalesce((select sum(abs(RF.Quantidade)) from RefugoProducao RF\n"
         "    where RF.FK_ApontamentoProducao = A.Pk), 0) as QuantidadeRefugo" + Extra + "\n"
         "from ApontamentoProducao A\n"
         "  left outer join Usuarios U on U.Pk = A.FK_Usuarios\n"
         "where A.FK_FASESORDEMPRODUCAO = :Pk\n"
         "order by A.DataInicio, A.HoraInicio, A.Pk";
}
