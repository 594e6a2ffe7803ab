// A user-defined field definition: the purpose it belongs to, what it feeds,
// its name in formulas, its edit on the document and its formula.
#include "forms/cadastros/CadCampoMDRegras.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/DefinicaoTela.h"

namespace {

using CamposTela::Lista;
using CamposTela::Lookup;
using CamposTela::Memo;
using CamposTela::Texto;
using T = TTipoCampo;

// The edit's numbers of six digits and its flags, beside the field before them unless told.
DefinicaoCampo NumeroCampoMD(const char* Campo, const char* Caption, bool MesmaLinha = true) {
  // The digits are fixed at six and only the line placement varies. NumeroCampoMD("Topo", "Topo",
  // false) begins a new line, and Esquerda and Tamanho, which leave the argument out, follow
  // beside it.
  return {.Campo = Campo, .Caption = Caption, .Tipo = T::Numero, .Digitos = 6, .MesmaLinha = MesmaLinha};
}
// Gives the flags the same default placement as the numbers, so the field list reads alike for
// both. Cria passes false to begin a line; Edita and Obrigatorio then sit beside it. Changing the
// default would move the fields that omit the argument.
DefinicaoCampo SimNaoCampoMD(const char* Campo, const char* Caption, bool MesmaLinha = true) {
  return CamposTela::SimNao(Campo, Caption, MesmaLinha);
}

}  // namespace

// Abertura hands the opening to AbreCadCampoMD, which reads its values in the order of Argumentos:
// key, then purpose. The OnEnter entries store a value that the matching OnExit entry compares
// with, so each pair must stay on the same control. MostraDefinicao is tied to both AfterOpen and
// AfterScroll, so the controls also match the first row shown. ConfereGravacao runs in BeforePost,
// where it can still stop the save. The default FK_TipoCampo of 1 is the kind for which
// MudaTipoCampo leaves TamanhoCaracter enabled.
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
               Lookup("FK_FinalidadeCamposMD", "Finalidade", "FinalidadeCamposMD", true),
               Lookup("FK_CamposMD", "Campo Pai", "CamposMDPai"),
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 200, .TamanhoDigitado = 50,
                .Obrigatorio = true},
               Lista("Campo", "Campo", 30, true),
               {.Campo = "NomeCampo", .Caption = "Nome Campo", .Tamanho = 200, .TamanhoDigitado = 30,
                .Maiusculas = true, .Obrigatorio = true},
               Lookup("FK_TipoCampo", "Tipo Campo", "TipoCampo"), Texto("Picture", "Máscara", 200, false, 20),
               NumeroCampoMD("TamanhoCaracter", "Tam.Máx."),
               Texto("Label", "Título Campo", 30),
               NumeroCampoMD("TabOrder", "Ordem"),
               NumeroCampoMD("Topo", "Topo", false), NumeroCampoMD("Esquerda", "Esquerda"),
               NumeroCampoMD("Tamanho", "Tam.Edit"), SimNaoCampoMD("Cria", "Cria", false), SimNaoCampoMD("Edita", "Edita"),
               SimNaoCampoMD("Obrigatorio", "Obrigatório"),
               Memo("Formula", "Fórmula", 2048, 60)},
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
