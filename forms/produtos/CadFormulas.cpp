// Named formulas of the formula language, each with the purpose that
// decides the names it may use; every company shares them.
#include "forms/comum/CamposTela.h"
#include "forms/comum/DefinicaoTela.h"
#include "forms/produtos/CadFormulasRegras.h"

extern const DefinicaoTela CadFormulas{
    .Classe = "TCadFormulas",
    .Caption = "Fórmulas",
    .Rotina = "AbreCadFormulas",
    .Modulo = "DMCadFormulas",
    .Provedor = "dspFormulas",
    .DataSet = "cdsFormulas",
    .Barra = {.Tabela = "FORMULAS",
              .Generator = "G_FORMULAS",
              .Numeracao = "FÓRMULAS",
              .CampoChave = "Codigo",
              .SelectPrimeiro = true,
              .CamposPesquisa = "Codigo|Código;Descricao|Descrição;DescricaoFinalidadeFormula|Finalidade;"},
    .Campos = {{.Campo = "Codigo",
                .Caption = "Código",
                .Tipo = TTipoCampo::Numero,
                .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 50, .Obrigatorio = true},
               CamposTela::Lookup("FK_FinalidadeFormula", "Finalidade", "FinalidadeFormula", true),
               CamposTela::Obrigatorio(CamposTela::Memo("Formula", "Fórmula", 8192, 60))},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 6},
                {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 40},
                {.Campo = "DescricaoFinalidadeFormula", .Titulo = "Finalidade", .Largura = 30}},
    .Botoes = {{"BtnValidaFormula", "Valida Fórmula"}},
    .Eventos = {{"DBMMFormula", "OnExit", RegrasFormulas::ConfereFormula},
                {"BtnValidaFormula", "OnClick", RegrasFormulas::ValidaFormula},
                {"BtnGrava", "BeforePost", RegrasFormulas::ConfereGravacao}},
};
