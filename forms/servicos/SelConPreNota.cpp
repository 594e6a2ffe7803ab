// "Seleção Consulta Pré Notas": the filters of the pre-invoice query, under
// the user's component rights.
#include "forms/servicos/SelConPreNota.h"

#include <memory>
#include <tuple>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/servicos/ConPreNota.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"

extern const DefinicaoTela SelConPreNota;

namespace {

class TSelConPreNota : public TTelaGenerica {
public:
  explicit TSelConPreNota(TComponent* Dono) : TTelaGenerica(Dono, SelConPreNota) {
    Seguranca = new TKvSeguranca(this);
    for (const auto& [Campo, Vazio, Minimo] : {std::tuple{"FK_OpNotaFiscal", "Todos os Tipos de Nota", 0},
                                               {"FK_Entidades", "Todos os Clientes", 3},
                                               {"FK_PreNota", "Todas as Pré Notas", 0},
                                               {"FK_GradeProduto", "Todos os Produtos", 3}})
      if (auto* Caixa = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo(Campo))) {
        Caixa->ExibeMensagemSeVazio = true;
        Caixa->MensagemSeVazio = Vazio;
        Caixa->AtribuiMinimoParaSelect(Minimo);
      }
    if (auto* Consulta = dynamic_cast<TButton*>(FindComponent("BtnConfirma"))) Consulta->SetCaption("&Consulta");
  }

  TKvSeguranca* Seguranca;

  void Consulta() {
    TKvClientDataSet& S = DataSet();
    const auto Chave = [&S](const char* Campo) {
      const TField& F = S.FieldByName(Campo);
      return F.IsNull() ? 0 : static_cast<int>(F.AsInteger());
    };
    const auto Dia = [&S](const char* Campo) {
      const TField& F = S.FieldByName(Campo);
      return F.IsNull() ? TDateTime(0) : F.AsDateTime();
    };
    AbreConPreNota(this, {.PreNota = Chave("FK_PreNota"),
                          .Cliente = Chave("FK_Entidades"),
                          .Produto = Chave("FK_GradeProduto"),
                          .Operacao = Chave("FK_OpNotaFiscal"),
                          .DescricaoProduto = Utf8::Apara(S.FieldByName("DescricaoProduto").AsString()),
                          .Consolidado = S.FieldByName("Consolidado").AsString() == "S",
                          .DataInicial = Dia("DataInicial"),
                          .DataFinal = Dia("DataFinal")});
  }
};

namespace CTS = CamposTela;

}  // namespace

void AbreSelConPreNota(TComponent* Dono) {
  std::unique_ptr<TSelConPreNota> Tela(new TSelConPreNota(Dono));
  if (!Tela->Abre(0)) return;
  Tela->Seguranca->AplicaDireitos();
  ExibeModal(*Tela);
}

extern const DefinicaoTela SelConPreNota{
    .Classe = "TSelConPreNota",
    .Caption = "Seleção Consulta Pré Notas",
    .Rotina = "AbreSelConPreNota",
    .Argumentos = "",
    .Modulo = "DMConPreNota",
    .DataSet = "cdsSelecao",
    .Tipo = TTipoTela::Parametros,
    .Campos = {CTS::Lookup("FK_OpNotaFiscal", "Tipo de Nota", "OpNotaFiscalSaida"),
               CTS::Lookup("FK_Entidades", "Cliente", "Clientes"),
               CTS::Lookup("FK_PreNota", "Pré Nota", "PreNotasEmissao"),
               CTS::Lookup("FK_GradeProduto", "Produto", "GradeProdutosCotacao"),
               CTS::Texto("DescricaoProduto", "Descrição do Produto", 100, false, 40),
               CTS::SimNao("Consolidado", "Consolidado")},
    .Grupos = {{.Nome = "GbPeriodo",
                .Caption = "Periodo",
                .Campos = {CTS::Data("DataInicial", "Inicial"), CTS::Data("DataFinal", "Final", true)}}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelConPreNota(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          AbreSelConPreNota(Dono);
          return 0;
        },
    .Execucao = {.Executa = [](TTelaGenerica& T) { dynamic_cast<TSelConPreNota&>(T).Consulta(); }},
};
