// One sale table filled from another by the database: the origin and the
// destination (never the same table), the date and the percentage added or,
// "Acrescer Percentual" unchecked, taken off; a destination that follows the
// origin proposes its difference. The form computes no price.
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"

// Declared ahead for the opening lambda, which names the definition inside its own initializer.
extern const DefinicaoTela AtualizaTabelaPreco;

namespace {

namespace CT = CamposTela;

constexpr const char* MensagemTabelasIguais = "As Tabelas de Preço devem ser diferentes.";

// The reference casts assume the field has a control of this type; a different one raises bad_cast
// instead of giving a null pointer.
TKvDbLookupComboBox& CaixaTabela(TTelaGenerica& Tela, const char* Campo) {
  return dynamic_cast<TKvDbLookupComboBox&>(*Tela.ControleDoCampo(Campo));
}

// Turns an empty choice into 0, which the callers treat as no table.
int TabelaEscolhida(TTelaGenerica& Tela, const char* Campo) {
  const TField& F = Tela.DataSet().FieldByName(Campo);
  return F.IsNull() ? 0 : F.AsInteger();
}

// Two empty boxes don't count as equal, because the destination must be non-zero first.
bool TabelasIguais(TTelaGenerica& Tela) {
  const int Destino = TabelaEscolhida(Tela, "FK_TabelaPrecoDestino");
  return Destino != 0 && Destino == TabelaEscolhida(Tela, "FK_TabelaPrecoOrigem");
}

// The destination's difference proposed when it follows the origin: a
// negative one as its absolute value with "Acrescer Percentual" unchecked.
void PropoePercentual(TTelaGenerica& Tela) {
  const int Destino = TabelaEscolhida(Tela, "FK_TabelaPrecoDestino"), Origem = TabelaEscolhida(Tela, "FK_TabelaPrecoOrigem");
  TKvClientDataSet& Tabelas = CaixaTabela(Tela, "FK_TabelaPrecoDestino").Dados();
  // Gives up quietly when a table isn't chosen, the lookup data isn't open or the destination
  // isn't in it; the percentage already on screen is then kept.
  if (Destino == 0 || Origem == 0 || !Tabelas.Active() || !Tabelas.Locate("PK", {TValor::Inteiro32(Destino)}, {}))
    return;
  const TField& Principal = Tabelas.FieldByName("FK_TABELAPRECOPRINCIPAL");
  // The stored difference is relative to the destination's own main table, so it means nothing for
  // another origin.
  if (Principal.IsNull() || Principal.AsInteger() != Origem) return;
  const TDecimal Diferenca = Tabelas.FieldByName("PERCDIFTABPRINCIPAL").AsBCD();
  // Splits a signed difference into a size and a direction: -5 becomes 5 with "N", which Atualiza
  // turns back into -5. Zero counts as an increase.
  const bool Acrescimo = Diferenca >= TDecimal();
  TKvClientDataSet& Linha = Tela.DataSet();
  Linha.FieldByName("Percentual").SetAsBCD(Acrescimo ? Diferenca : -Diferenca);
  Linha.FieldByName("Acrescimo").SetAsString(Acrescimo ? "S" : "N");
}

// The destination left equal to the origin is refused and cleared.
void RecusaTabelasIguais(TTelaGenerica& Tela) {
  if (!TabelasIguais(Tela)) return;
  Mensagem(MensagemTabelasIguais, 1);
  Tela.DataSet().FieldByName("FK_TabelaPrecoDestino").Clear();
}

// Sends the choices to the server's provider as parameters. Opening the dataset is what runs the
// update; the result isn't read, and the dataset lives only for this call.
void Atualiza(TTelaGenerica& Tela) {
  // Checked again because the exit handler watches only the destination: choosing the origin last
  // can still make the two equal.
  if (TabelasIguais(Tela)) {
    Mensagem(MensagemTabelasIguais, 1);
    return;
  }
  TKvClientDataSet& Linha = Tela.DataSet();
  // An empty percentage counts as zero.
  const TDecimal Percentual = Linha.FieldByName("Percentual").IsNull() ? TDecimal() : Linha.FieldByName("Percentual").AsBCD();
  TKvClientDataSet cdsAtualizaTabelaPreco;
  cdsAtualizaTabelaPreco.RemoteServer = &Tela.Modulo();
  cdsAtualizaTabelaPreco.ProviderName = "dspAtualizaTabPreco";
  // Brings the parameter list from the provider, so it must come before the ParamByName calls
  // below.
  cdsAtualizaTabelaPreco.FetchParams();
  TParams& P = cdsAtualizaTabelaPreco.Params;
  P.ParamByName("IFK_TABELAPRECOORIGEM").Value = TValor::Inteiro32(TabelaEscolhida(Tela, "FK_TabelaPrecoOrigem"));
  P.ParamByName("IFK_TABELAPRECODESTINO").Value = TValor::Inteiro32(TabelaEscolhida(Tela, "FK_TabelaPrecoDestino"));
  // The sign is applied only here: 10 is sent as 10 with "Acrescer Percentual" checked and as -10
  // without it.
  P.ParamByName("FPERCCALCULO").Value =
      TValor::Decimal(Linha.FieldByName("Acrescimo").AsString() == "S" ? Percentual : -Percentual);
  P.ParamByName("DATAATUALIZACAO").Value = TValor::Data(Linha.FieldByName("Atualizacao").AsDateTime());
  // Anything but "S", an empty value included, is sent as "N".
  P.ParamByName("CGERAPORGRADE").Value = TValor::Texto(Linha.FieldByName("PorGrade").AsString() == "S" ? "S" : "N");
  P.ParamByName("IFK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  cdsAtualizaTabelaPreco.Abre();
  Tela.FocusControl(Tela.ControleDoCampo("FK_TabelaPrecoOrigem"));
}

void Inicia(TTelaGenerica& Tela) {
  TKvClientDataSet& Linha = Tela.DataSet();
  Linha.FieldByName("Atualizacao").SetAsDateTime(Date());
  Linha.FieldByName("PorGrade").SetAsString("N");
  // Negatives are refused because the direction belongs to "Acrescer Percentual"; a typed minus
  // together with "N" would turn the reduction into an increase.
  if (auto* Percentual = dynamic_cast<TKvDbEditNum*>(Tela.ControleDoCampo("Percentual")))
    Percentual->SetAceitaNegativos(false);
  TWinControl& Destino = *CaixaTabela(Tela, "FK_TabelaPrecoDestino").Edit();
  AoSairComOutroValor(Destino, Linha, "FK_TabelaPrecoDestino", [&Tela](const std::string&) { PropoePercentual(Tela); });
  // Taken after AoSairComOutroValor so that a handler it left on the box is kept. The new handler
  // runs the old one first and then refuses equal tables; without the chaining the percentage
  // proposal could be lost.
  const auto Sai = Destino.OnExit;
  Destino.OnExit = [&Tela, Sai](TComponent* S) {
    if (Sai) Sai(S);
    RecusaTabelasIguais(Tela);
  };
}

// Both table boxes are required lookups, so the shared part is built here and only the field,
// texts and control name vary.
DefinicaoCampo Tabela(const char* Campo, const char* Caption, const char* Lookup, const char* Nome) {
  DefinicaoCampo C = CT::Lookup(Campo, Caption, Lookup, true);
  C.Nome = Nome;
  return C;
}

}  // namespace

extern const DefinicaoTela AtualizaTabelaPreco{
    .Classe = "TAtualizaTabelaPreco",
    .Caption = "Atualiza Tabela Preço",
    .Rotina = "AbreAtualizaTabelaPreco",
    .Argumentos = "",
    .Modulo = "DMAtualizaTabelaPreco",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {Tabela("FK_TabelaPrecoOrigem", "Tabela Preço Origem", "TabelaPrecoVenda", "DBLCBTabelaPrecoOrigem"),
               Tabela("FK_TabelaPrecoDestino", "Tabela Preço Destino", "TabelaPrecoVendaDerivada",
                      "DBLCBTabelaPrecoDestino"),
               [] {
                 // The lambda is called on the spot, so a field can be built, renamed and returned
                 // within the initializer list.
                 DefinicaoCampo C = CT::Obrigatorio(CT::Data("Atualizacao", "Data"));
                 C.Nome = "EDAtualizacao";
                 return C;
               }(),
               [] {
                 DefinicaoCampo C = CT::Numero("Percentual", "Percentual", "999,99");
                 C.Nome = "ENPercentual";
                 return C;
               }(),
               [] {
                 DefinicaoCampo C = CT::SimNao("Acrescimo", "Acrescer Percentual", true);
                 C.Nome = "CBAcrescimo";
                 return C;
               }(),
               [] {
                 DefinicaoCampo C = CT::SimNao("PorGrade", "Atualiza por Grade");
                 C.Nome = "CBPorGrade";
                 // The box shows only when the store's configuration has product grids on. While
                 // hidden, the field keeps the "N" set by the defaults and by Inicia, so the
                 // update isn't made by grid.
                 C.Visivel = [] { return CampoConfiguracaoLoja("GradeProduto").AsString() == "S"; };
                 return C;
               }()},
    .Padroes = {{"Acrescimo", "S"}, {"PorGrade", "N"}},
    .Eventos = {{"TAtualizaTabelaPreco", "OnShow", Inicia}},
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          // Without the access right the result is 0 and no screen is created.
          if (!VerificaDireito("AtualizaTabelaPreco", TipoDireito::Acesso)) return 0;
          return AbreTela(AtualizaTabelaPreco, Dono, 0);
        },
    .Execucao = {.Texto = "Atualizando Tabela Preço", .Executa = Atualiza},
};
