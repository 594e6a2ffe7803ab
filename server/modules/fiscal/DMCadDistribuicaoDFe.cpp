#include "server/modules/Modulos.h"
#include "server/modules/consultas/FiltrosConsulta.h"

// The documents the distribution service brought to the company, issued in
// the period (each bound open on the empty date), with the type of the
// latest event (null without events), the latest issued first.
extern const DefinicaoModulo DMCadDistribuicaoDFe{
    .Classe = "TRDMCadDistribuicaoDFe",
    .Transacoes = {{"TrDistribuicaoDFe"}},
    .Atualizacoes = {{.Nome = "updDistribuicaoDFe", .Tabela = "DISTRIBUICAODFE"}},
    .Queries = {{.Nome = "QDistribuicaoDFe",
                 .Sql = "select D.Pk, D.FK_Empresas, D.FK_NotaFiscalEntrada, D.Chave, D.CNPJEmitente, D.Codigo,\n"
                        "  D.Emissao, D.EntradaSaida, D.NomeEmitente, D.NSU, D.StatusDFe, D.Valor,\n"
                        "  T.Pk as PkTipoEvento, T.Descricao as DescricaoTipoEvento\n"
                        "from DistribuicaoDFe D\n"
                        "  left outer join EventoDistribuicaoDFe V on V.Pk = (select max(X.Pk)\n"
                        "    from EventoDistribuicaoDFe X where X.FK_DistribuicaoDFe = D.Pk)\n"
                        "  left outer join TipoEventoDistribuicaoDFe T on T.Pk = V.FK_TipoEventoDistribuicaoDFe\n"
                        "where D.FK_Empresas = :iFK_Empresas\n"
                        "  and " + Periodo("D.Emissao", "dEmissaoInicial", "dEmissaoFinal") + "\n"
                        "order by D.Emissao desc, D.Codigo desc, D.Pk",
                 .Transacao = "TrDistribuicaoDFe",
                 .Atualizacao = "updDistribuicaoDFe"}},
    .Provedores = {{.Nome = "dspDistribuicaoDFe", .DataSet = "QDistribuicaoDFe"}},
};
