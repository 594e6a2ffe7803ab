// A user-defined field definition: the purpose it belongs to, what it feeds,
// its name in formulas, its edit on the document and its formula.
#include "forms/cadastros/CadCampoMDRegras.h"
#include "forms/comum/DefinicaoTela.h"

namespace {

using T = TTipoCampo;

DefinicaoCampo NumeroCampoMD(const char* Campo, const char* Caption, bool MesmaLinha = true) {
  return {.Campo = Campo, .Caption = Caption, .Tipo = T::Numero, .Digitos = 6, .MesmaLinha = MesmaLinha};
}
DefinicaoCampo SimNaoCampoMD(const char* Campo, const char* Caption, bool MesmaLinha = true) {
  return {.Campo = Campo, .Caption = Caption, .Tipo = T::SimNao, .MesmaLinha = MesmaLinha};
}

}  // namespace

extern const DefinicaoTela CadCampoMD{
    .Classe = "TCadCampoMD",
    .Caption = "Campos Modelagem Dinâmica",
    .Rotina = "AbreCadCampoMD",
    .Argumentos = "chave, finalidade",
    .Modulo = "DMCadCamposMD",
    .Provedor = "dspCampos",
    .DataSet = "cdsCampos",
    .Barra = {.Tabela = "CAMPOSMD",
              .Generator = "G_CAMPOSMD",
              .CampoChave = "Codigo",
              .SelectPrimeiro = true,
              .CamposPesquisa = "Codigo|Código;Descricao|Descrição;NomeCampo|Nome do Campo;"},
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = T::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "FK_FinalidadeCamposMD", .Caption = "Finalidade", .Tipo = T::Lookup, .Obrigatorio = true,
                .Lookup = "FinalidadeCamposMD"},
               {.Campo = "FK_CamposMD", .Caption = "Campo Pai", .Tipo = T::Lookup, .Lookup = "CamposMDPai"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 200, .TamanhoDigitado = 50,
                .Obrigatorio = true},
               {.Campo = "Campo", .Caption = "Campo", .Tipo = T::Lista, .TamanhoDigitado = 30, .Obrigatorio = true},
               {.Campo = "NomeCampo", .Caption = "Nome Campo", .Tamanho = 200, .TamanhoDigitado = 30,
                .Maiusculas = true, .Obrigatorio = true},
               {.Campo = "FK_TipoCampo", .Caption = "Tipo Campo", .Tipo = T::Lookup, .Lookup = "TipoCampo"},
               {.Campo = "Picture", .Caption = "Máscara", .Tamanho = 200, .TamanhoDigitado = 20},
               NumeroCampoMD("TamanhoCaracter", "Tam.Máx."),
               {.Campo = "Label", .Caption = "Título Campo", .Tamanho = 30},
               NumeroCampoMD("TabOrder", "Ordem"),
               NumeroCampoMD("Topo", "Topo", false), NumeroCampoMD("Esquerda", "Esquerda"),
               NumeroCampoMD("Tamanho", "Tam.Edit"), SimNaoCampoMD("Cria", "Cria", false), SimNaoCampoMD("Edita", "Edita"),
               SimNaoCampoMD("Obrigatorio", "Obrigatório"),
               {.Campo = "Formula", .Caption = "Fórmula", .Tipo = T::Memo, .Tamanho = 2048, .TamanhoDigitado = 60}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 6},
                {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 40},
                {.Campo = "NomeCampo", .Titulo = "Nome Campo", .Largura = 20}},
    .Padroes = {{"Cria", "S"}, {"Edita", "S"}, {"Obrigatorio", "N"}, {"Campo", "MODELAGEMDINAMICA"},
                {"FK_TipoCampo", "1"}},
    .Botoes = {{"BtnValidaFormula", "Valida Fórmula"}, {"BtnDuplicaCampoPai", "Duplica Campo Pai"}},
    .Eventos = {{"cdsCampos", "AfterInsert", RegrasCampoMD::NovaDefinicao},
                {"cdsCampos", "AfterScroll", RegrasCampoMD::MostraDefinicao},
                {"cdsCampos", "AfterOpen", RegrasCampoMD::MostraDefinicao},
                {"DBLCFK_FinalidadeCamposMD", "OnEnter", RegrasCampoMD::GuardaFinalidade},
                {"DBLCFK_FinalidadeCamposMD", "OnExit", RegrasCampoMD::MudaFinalidade},
                {"DBCBCampo", "OnExit", RegrasCampoMD::MudaCampo},
                {"DBEDDescricao", "OnEnter", RegrasCampoMD::GuardaDescricao},
                {"DBEDDescricao", "OnExit", RegrasCampoMD::MudaDescricao},
                {"DBEDNomeCampo", "OnExit", RegrasCampoMD::ConfereNomeCampo},
                {"DBLCFK_TipoCampo", "OnExit", RegrasCampoMD::MudaTipoCampo},
                {"DBMMFormula", "OnExit", RegrasCampoMD::ConfereFormula},
                {"BtnValidaFormula", "OnClick", RegrasCampoMD::ValidaFormula},
                {"BtnGrava", "BeforePost", RegrasCampoMD::ConfereGravacao},
                {"BtnDuplicaCampoPai", "OnClick", RegrasCampoMD::DuplicaCampoPai}},
    .Abertura = RegrasCampoMD::AbreCadCampoMD,
};
