// The product code mask of the company or its group: its levels, the grid
// part and the code's size, in a dialog over the one mask row.
#include "forms/comum/CamposTela.h"
#include "forms/comum/DefinicaoTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/produtos/CadMascaraProdutosRegras.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Disposicao.h"

namespace {

namespace RM = RegrasMascaraProdutos;

// The dialog with the mask's text beside the code's size; Esc reaches the
// form's own key handling rather than the cancel button.
class TCadMascaraProdutos : public TTelaGenerica {
public:
  explicit TCadMascaraProdutos(TComponent* Dono);
};

}  // namespace

extern const DefinicaoTela CadMascaraProdutos{
    .Classe = "TCadMascaraProdutos",
    .Caption = "Configuração da Mascara do Produto",
    .Rotina = "AbreCadMascaraProdutos",
    .Argumentos = "",
    .Modulo = "DMCadMascaraProdutos",
    .Provedor = "dspCadMascaraProduto",
    .DataSet = "cdsCadMascaraProduto",
    .Tipo = TTipoTela::Dialogo,
    .Barra = {.Generator = "G_MASCARAPRODUTO"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {{.Campo = "TamanhoGrade", .Caption = "Tamanho Grade", .Tipo = TTipoCampo::Numero, .Digitos = 1},
               CamposTela::SimNao("TamanhoVariavelUltimoNivel", "Último Nível Variável", true),
               {.Campo = "TamanhoCodigo", .Caption = "Tamanho Código", .Tipo = TTipoCampo::Numero, .Digitos = 2}},
    .Detalhes = {{.Nome = "Niveis",
                  .Caption = "Níveis",
                  .DataSet = "cdsNivelMascara",
                  .CampoAninhado = "QNivelMascara",
                  .Generator = "G_NIVELMASCARAPRODUTO",
                  .CampoNumeracao = "Codigo",
                  .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 2},
                             {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 30, .MesmaLinha = true},
                             {.Campo = "Tamanho",
                              .Caption = "Tamanho",
                              .Tipo = TTipoCampo::Numero,
                              .Obrigatorio = true,
                              .Digitos = 2},
                             CamposTela::SimNao("AlfaNumerico", "Nível Alfa Numerico", true),
                             CamposTela::SimNao("CompoeCodigoBarra", "Compõe Código de Barra", true)},
                  .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 6},
                              {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 30},
                              {.Campo = "Tamanho", .Titulo = "Tamanho", .Largura = 7},
                              {.Campo = "AlfaNumerico", .Titulo = "Alfanumeríco", .Largura = 11},
                              {.Campo = "CompoeCodigoBarra", .Titulo = "Compôe Cod.Barra", .Largura = 15}}}},
    .Eventos = {{"cdsCadMascaraProduto", "AfterInsert", RM::NovaMascara},
                {"cdsNivelMascara", "AfterInsert", RM::NovoNivel},
                {"TCadMascaraProdutos", "OnShow", RM::Mostra},
                {"DBEDTamanhoGrade", "OnExit", RM::Mostra},
                {"BtnInclueNiveis", "OnClick", RM::ConfereInclusao},
                {"BtnExclueNiveis", "OnClick", RM::ConfereExclusao},
                {"TbNiveis", "AfterModoEdicao", RM::EditaNivel},
                {"DBEDTamanhoNiveis", "OnExit", RM::ConfereTamanho},
                {"BtnGravaNiveis", "OnClick", RM::ConfereGravacaoNivel},
                {"BtnGravaNiveis", "OnAfterClick", RM::Mostra},
                {"BtnExclueNiveis", "OnAfterClick", RM::Mostra},
                {"TCadMascaraProdutos", "OnKeyDown", RM::TeclaEsc, Teclas::VK_ESCAPE}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadMascaraProdutos(Dono); },
    .Abertura = [](TComponent* Dono, const std::vector<int>&) { return RM::AbreCadMascaraProdutos(Dono); },
};

TCadMascaraProdutos::TCadMascaraProdutos(TComponent* Dono) : TTelaGenerica(Dono, CadMascaraProdutos) {
  auto* Tamanho = ControleDoCampo("TAMANHOCODIGO");
  auto* Mascara = new TEdit(this);
  Mascara->SetName("EdMascaraDefinida");
  Mascara->SetHeight(Tamanho->Height());
  TDisposicao(*Tamanho->Parent(), 0)
      .AoLadoDe(*Tamanho)
      .Campo("Mascara Definida", *Mascara, 280)
      ->SetName("LbMascaraDefinida");
  Mascara->SetReadOnly(true);
  Mascara->SetTabStop(false);
  dynamic_cast<TButton&>(*FindComponent("BtnCancela")).SetCancel(false);
}
