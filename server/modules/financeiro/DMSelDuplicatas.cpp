#include "server/modules/Modulos.h"

// The trade-bill installments a selection asks for (each date range left
// out when its initial date is the empty date), and one installment with
// its title's data, read and written for its maintenance.
namespace {

// The range of the column, unless the initial date is the empty date.
std::string FaixaDatas(const std::string& Coluna, const std::string& Inicial, const std::string& Final) {
  return "(cast(:" + Inicial + " as date) = date '1899-12-30' or " + Coluna + " between :" + Inicial + " and :" +
         Final + ")";
}

}  // namespace

extern const DefinicaoModulo DMSelDuplicatas{
    .Classe = "TrDMSelDuplicatas",
    .Transacoes = {{"trSelDuplicatas"}, {"TrManParcPagarReceber"}},
    .Atualizacoes = {{.Nome = "updManParcPagarReceber", .Tabela = "PARCPAGARRECEBER"}},
    .Queries = {{.Nome = "qSelDuplicatas",
                 .Sql = "select P.Pk, P.DocumentoParcela, P.DataVencimento, P.ValorTotal, T.DataEmissao,\n"
                        "  E.Codigo as CodigoCliente, E.Nome as NomeCliente, TD.Codigo as CodigoTipoDocumento\n"
                        "from ParcPagarReceber P\n"
                        "  join TituloPagarReceber T on T.Pk = P.FK_TituloPagarReceber\n"
                        "  join NotaFiscalSaida N on N.Pk = T.FK_NotaFiscalSaida\n"
                        "  join Entidades E on E.Pk = T.FK_Entidades\n"
                        "  join Proc_StatusAtualParcTitulo(P.Pk) S on 1 = 1\n"
                        "  left outer join TipoDocumento TD on TD.Pk = T.FK_TipoDocumento\n"
                        "where T.PagarReceber = 'R' and P.FK_TipoPagamentoRecebimento = 6\n"
                        "  and T.FK_Empresas = :Fk_Empresas and N.FK_SerieNota = :iPkSerieNota\n"
                        "  and N.CodigoNota between :iNotaInicial and :iNotaFinal\n"
                        "  and E.Codigo between :iCodigoClienteInicial and :iCodigoClienteFinal\n"
                        "  and S.FK_Status not between 7 and 11\n"
                        "  and " + FaixaDatas("T.DataEmissao", "DataEmissaoInicial", "DataEmissaoFinal") + "\n"
                        "  and " + FaixaDatas("P.DataVencimento", "DataVencimentoInicial", "DataVencimentoFinal") + "\n"
                        "order by N.CodigoNota, P.NumeroDaParcela, P.Pk",
                 .Transacao = "trSelDuplicatas"},
                {.Nome = "QManParcPagarReceber",
                 .Sql = "select P.Pk, P.FK_TipoPagamentoRecebimento, P.FK_ContaCorrente, P.FK_Bancos, P.FK_TipoCobranca,\n"
                        "  P.DocumentoParcela, P.DataVencimento, P.DataPrevisao, P.DataPrazoMulta, P.DataPrazoDesconto,\n"
                        "  P.PercentualMulta, P.PercentualJuros, P.PercentualDesconto, P.ValorTotal, P.ValorParcela,\n"
                        "  P.ValorEmAbertoParcela, P.ValorAbatimento, P.NumeroDaParcela, P.NumeroDocumento, P.Aprovado,\n"
                        "  P.Observacao,\n"
                        "  T.DataEmissao, T.ValorTotal as ValorTitulo, T.DescricaoHistorico, T.QuantidadeParcelas,\n"
                        "  E.Nome, S.FK_Status, ST.Descricao as StatusAtual\n"
                        "from ParcPagarReceber P\n"
                        "  left outer join TituloPagarReceber T on T.Pk = P.FK_TituloPagarReceber\n"
                        "  left outer join Entidades E on E.Pk = T.FK_Entidades\n"
                        "  left outer join Proc_StatusAtualParcTitulo(P.Pk) S on 1 = 1\n"
                        "  left outer join StatusParcPagarReceber ST on ST.Pk = S.FK_Status\n"
                        "where P.Pk = :iPk",
                 .Transacao = "TrManParcPagarReceber",
                 .Atualizacao = "updManParcPagarReceber"}},
    .Provedores = {{.Nome = "dspSelDuplicatas", .DataSet = "qSelDuplicatas", .SomenteLeitura = true},
                   {.Nome = "dspManParcPagarReceber", .DataSet = "QManParcPagarReceber"}},
};
