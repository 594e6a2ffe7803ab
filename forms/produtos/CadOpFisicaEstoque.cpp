#include "Lib/controls/CLibToolBar.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"

namespace {

bool EditandoOperacao(TTelaGenerica& Tela) {
  const TDataSetState Estado = Tela.DataSet().State();
  return Estado == TDataSetState::dsEdit || Estado == TDataSetState::dsInsert;
}

void Poe(TField& F, const std::string& Valor) {
  if (F.AsString() == Valor) return;
  if (Valor.empty()) F.Clear();
  else F.SetAsString(Valor);
}

void HabilitaCampo(TTelaGenerica& Tela, const char* Campo, bool Habilitado) {
  if (TWinControl* Controle = Tela.ControleDoCampo(Campo)) Controle->SetEnabled(Habilitado);
}

// A posting's negative-balance box only for an exit.
void AplicaNegativo(TTelaGenerica& Tela, const char* Tipo, const char* Negativo) {
  if (!EditandoOperacao(Tela)) return;
  const bool Saida = Tela.DataSet().FieldByName(Tipo).AsString() == "S";
  if (!Saida && !Tela.DataSet().FieldByName(Negativo).IsNull()) Poe(Tela.DataSet().FieldByName(Negativo), "N");
  HabilitaCampo(Tela, Negativo, Saida && !Tela.DataSet().FieldByName(Tipo).IsNull());
}

void AplicaPrimeiro(TTelaGenerica& Tela) { AplicaNegativo(Tela, "PrimeiroLancamento", "PermiteNegatPrimeiro"); }

// The second posting exists with its stock: a new one opposes the first.
void AplicaSegundo(TTelaGenerica& Tela) {
  if (!EditandoOperacao(Tela)) return;
  TKvClientDataSet& D = Tela.DataSet();
  const bool ComEstoque = !D.FieldByName("FK_EstoqueLcto2").IsNull();
  if (!ComEstoque) {
    for (const char* Campo : {"SegundoLancamento", "TipoBaixaSegundo", "PermiteNegatSegundo"}) Poe(D.FieldByName(Campo), "");
  } else if (D.FieldByName("SegundoLancamento").AsString().empty()) {
    Poe(D.FieldByName("SegundoLancamento"), D.FieldByName("PrimeiroLancamento").AsString() == "E" ? "S" : "E");
    Poe(D.FieldByName("TipoBaixaSegundo"), "A");
    Poe(D.FieldByName("PermiteNegatSegundo"), "N");
  }
  HabilitaCampo(Tela, "SegundoLancamento", ComEstoque);
  HabilitaCampo(Tela, "TipoBaixaSegundo", ComEstoque);
  if (ComEstoque) AplicaNegativo(Tela, "SegundoLancamento", "PermiteNegatSegundo");
  else HabilitaCampo(Tela, "PermiteNegatSegundo", false);
}

class TCadOpFisicaEstoque : public TTelaGenerica {
public:
  TCadOpFisicaEstoque(TComponent* Dono, const DefinicaoTela& Definicao) : TTelaGenerica(Dono, Definicao) {
    const auto Edicao = Barra().OnAfterModoEdicao;
    Barra().OnAfterModoEdicao = [this, Edicao](TComponent* Sender) {
      if (Edicao) Edicao(Sender);
      AplicaPrimeiro(*this);
      AplicaSegundo(*this);
    };
  }
};

DefinicaoCampo Tipo(const char* Campo) {
  return CamposTela::Opcoes(Campo, "Tipo de  Operação", {{"Entrada", "E"}, {"Saída", "S"}});
}

DefinicaoCampo Baixa(const char* Campo) {
  return CamposTela::Opcoes(Campo, "Tipo de Baixa", {{"Produto Acabado", "A"}, {"Componentes", "C"}});
}

DefinicaoCampo Negativo(const char* Campo) {
  return CamposTela::SimNao(Campo, "Permite movimentação com saldo negativo");
}

}  // namespace

extern const DefinicaoTela CadOpFisicaEstoque{
    .Classe = "TCadOpFisicaEstoque",
    .Caption = "Operação Física de Estoque",
    .Rotina = "AbreCadOpFisicaEstoque",
    .Modulo = "DMCadOpFisicaEstoque",
    .Provedor = "dspCadOpFiscaEstoque",
    .DataSet = "cdsOpFisicaEstoque",
    .Barra = {.Tabela = "OPFISICAESTOQUE",
              .Generator = "G_OPFISICAESTOQUE",
              .Numeracao = "OPERAÇÃO FÍSICA",
              .CampoChave = "CodigoOpFisicaEstoque",
              .RotinaImpressao = "AbreSelRelatorioOperacaoFisica",
              .CamposPesquisa = "CodigoOpFisicaEstoque|Código;Descricao|Descrição;DescricaoEstoqueLct1|Estoque 1º"
                                " Lançamento;DescricaoEstoqueLcto2|Estoque 2º Lançamento;"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {{.Campo = "CodigoOpFisicaEstoque",
                .Caption = "Código",
                .Tipo = TTipoCampo::Numero,
                .Digitos = 2,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 30, .Obrigatorio = true},
               {.Campo = "LancamentoInventario",
                .Caption = "Operação de Inventário",
                .Tipo = TTipoCampo::SimNao,
                .MesmaLinha = true,
                .Dica = "Oferecida na importação de lote de lançamento de estoque, para as diferenças da contagem"}},
    .Grupos = {{.Nome = "GrpPrimeiro",
                .Caption = "Primeiro Lançamento",
                .Campos = {{.Campo = "FK_EstoqueLcto1",
                            .Caption = "Estoque",
                            .Tipo = TTipoCampo::Lookup,
                            .Obrigatorio = true,
                            .Lookup = "Estoques"},
                           Tipo("PrimeiroLancamento"),
                           Baixa("TipoBaixaPrimeiro"),
                           Negativo("PermiteNegatPrimeiro")}},
               {.Nome = "GrpSegundo",
                .Caption = "Segundo Lançamento",
                .Campos = {{.Campo = "FK_EstoqueLcto2",
                            .Caption = "Estoque",
                            .Tipo = TTipoCampo::Lookup,
                            .Lookup = "Estoques"},
                           Tipo("SegundoLancamento"),
                           Baixa("TipoBaixaSegundo"),
                           Negativo("PermiteNegatSegundo")}}},
    .Colunas = {{.Campo = "CodigoOpFisicaEstoque", .Titulo = "Código", .Largura = 6},
                {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 30},
                {.Campo = "CodigoEstoqueLct1", .Titulo = "Estoque 1", .Largura = 6},
                {.Campo = "DescricaoEstoqueLct1", .Titulo = "Descrição Estoque 1", .Largura = 25},
                {.Campo = "CodigoEstoqueLct2", .Titulo = "Estoque 2", .Largura = 6},
                {.Campo = "DescricaoEstoqueLcto2", .Titulo = "Descrição Estoque 2", .Largura = 25}},
    .Padroes = {{"LancamentoInventario", "N"},
                {"PermiteNegatPrimeiro", "N"},
                {"PermiteNegatSegundo", "N"},
                {"PrimeiroLancamento", "E"},
                {"TipoBaixaPrimeiro", "A"}},
    .Eventos = {{"cdsOpFisicaEstoque", "PrimeiroLancamento.OnChange", AplicaPrimeiro},
                {"cdsOpFisicaEstoque", "SegundoLancamento.OnChange",
                 [](TTelaGenerica& Tela) { AplicaNegativo(Tela, "SegundoLancamento", "PermiteNegatSegundo"); }},
                {"cdsOpFisicaEstoque", "FK_EstoqueLcto2.OnChange", AplicaSegundo}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* {
      extern const DefinicaoTela CadOpFisicaEstoque;
      return new TCadOpFisicaEstoque(Dono, CadOpFisicaEstoque);
    },
};
