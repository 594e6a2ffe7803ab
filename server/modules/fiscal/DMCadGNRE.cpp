#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The company's GNRE guides, one key or all, with their revenue code and
// invoice; the record toolbar narrows the select, so the screen orders them.
extern const DefinicaoModulo DMCadGNRE{
    .Classe = "TRDMCadGNRE",
    .Transacoes = {{"TrGNRE"}},
    .Atualizacoes = {{.Nome = "updGNRE", .Tabela = "GNRE"}},
    .Queries = {{.Nome = "QGNRE",
                 .Sql = "select G.Pk, G.FK_CodigoReceitaGNRE, G.FK_Empresas, G.FK_NotaFiscalSaida, G.Convenio,\n"
                        "  G.DataRecebimento, G.HoraRecebimento, G.NumeroRecibo, G.Pagamento, G.Parcela, G.Periodo,\n"
                        "  G.Referencia, G.Status, G.Valor, G.Vencimento,\n"
                        "  R.Codigo as CodigoReceita, R.Descricao as DescricaoReceitaGNRE,\n"
                        "  N.FK_SerieNota, N.CodigoNota, N.NomeCliente, N.CNPJ\n"
                        "from GNRE G\n"
                        "  left outer join CodigoReceitaGNRE R on R.Pk = G.FK_CodigoReceitaGNRE\n"
                        "  left outer join NotaFiscalSaida N on N.Pk = G.FK_NotaFiscalSaida\n"
                        "where G.FK_Empresas = :FK_EMPRESAS and " + ChaveOuTodas("G"),
                 .Transacao = "TrGNRE",
                 .Atualizacao = "updGNRE"}},
    .Provedores = {{.Nome = "dspGNRE", .DataSet = "QGNRE"}},
};
