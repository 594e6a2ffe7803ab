#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The product code mask of the company or its group, with the number of
// products of the mask's company and group, and its levels.
extern const DefinicaoModulo DMCadMascaraProdutos{
    .Classe = "TRDMCadMascaraProdutos",
    .Transacoes = {{"trMascara"}},
    .Atualizacoes = {{.Nome = "updMascara", .Tabela = "MASCARAPRODUTO"},
                     {.Nome = "updNivelMascara", .Tabela = "NIVELMASCARAPRODUTO"}},
    .Queries = {{.Nome = "QMascara",
                 .Sql = "select M.Pk, M.FK_Empresas, M.FK_GrupoEmpresas, M.TamanhoCodigo, M.TamanhoGrade,\n"
                        "  M.TamanhoVariavelUltimoNivel,\n"
                        "  (select count(*) from Produtos P\n"
                        "   where P.FK_Empresas = M.FK_Empresas or P.FK_GrupoEmpresas = M.FK_GrupoEmpresas)"
                        " as QtdeProdutos\n"
                        "from MascaraProduto M\n"
                        "where " + EscopoEmpresa("M"),
                 .Transacao = "trMascara",
                 .Atualizacao = "updMascara"},
                {.Nome = "QNivelMascara",
                 .Sql = "select N.Pk, N.FK_MascaraProduto, N.Codigo, N.Descricao, N.Tamanho, N.AlfaNumerico,\n"
                        "  N.CompoeCodigoBarra\n"
                        "from NivelMascaraProduto N\n"
                        "where N.FK_MascaraProduto = :Pk",
                 .Transacao = "trMascara",
                 .Atualizacao = "updNivelMascara",
                 .Mestre = "QMascara",
                 .FieldLink = "FK_MASCARAPRODUTO"}},
    .Provedores = {{.Nome = "dspCadMascaraProduto", .DataSet = "QMascara"}},
};
