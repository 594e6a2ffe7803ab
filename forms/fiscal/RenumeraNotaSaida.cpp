// The renumbering of a range of outgoing invoices of a series by a factor,
// up or down, run by the database in one call: the invoice numbers, or in
// RPS mode the RPS numbers.
#include "forms/fiscal/RenumeraNotaSaida.h"

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/fiscal/CamposOperacoesDFe.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"

extern const DefinicaoTela RenumeraNotaSaida;

namespace {

namespace CT = CamposTela;

int NumeroMostrado(TTelaGenerica& Tela, const char* Caixa) {
  const std::string Texto = Utf8::Apara(dynamic_cast<TKvDbLookupComboBox&>(*Tela.FindComponent(Caixa)).LeText());
  return static_cast<int>(TentaLeInteiro64(Texto).value_or(0));
}

class TRenumeraNotaSaida : public TTelaGenerica {
public:
  TRenumeraNotaSaida(TComponent* Dono, const DefinicaoTela& Definicao, std::string Modo)
      : TTelaGenerica(Dono, Definicao), Modo(std::move(Modo)) {
    dynamic_cast<TKvDbEditNum&>(*FindComponent("ENFator")).SetAceitaNegativos(false);
    // Numbers compared, not texts.
    dynamic_cast<TKvDbLookupComboBox&>(*FindComponent("DbLCBNotaFinal")).Kovra()->OnValida =
        [this](TComponent*, bool& Valido) {
          if (NumeroMostrado(*this, "DbLCBNotaFinal") > NumeroMostrado(*this, "DbLCBNotaInicial")) return;
          Mensagem("A Nota Final deve ser maior que a Inicial.", 1);
          Valido = false;
        };
    cdsRenumeraNotaSaida.RemoteServer = &Modulo();
    cdsRenumeraNotaSaida.ProviderName = "dspSPRenumeraNotasSaida";
  }

  const std::string Modo;
  TKvClientDataSet cdsRenumeraNotaSaida;
};

void Renumera(TTelaGenerica& Tela) {
  auto& F = dynamic_cast<TRenumeraNotaSaida&>(Tela);
  TKvClientDataSet& L = Tela.DataSet();
  TKvClientDataSet& R = F.cdsRenumeraNotaSaida;
  // The form closes also when the database refuses.
  ExecutaELimpa(
      [&] {
        R.Close();
        R.FetchParams();
        const auto Parametro = [&R](const char* Nome, TValor Valor) { R.Params.ParamByName(Nome).Value = Valor; };
        Parametro("FK_Empresas", TValor::Inteiro32(KvAmbiente().PkEmpresa()));
        Parametro("INumeroNotaInicial", TValor::Inteiro32(NumeroMostrado(Tela, "DbLCBNotaInicial")));
        Parametro("INumeroNotaFinal", TValor::Inteiro32(NumeroMostrado(Tela, "DbLCBNotaFinal")));
        Parametro("ISerieNota", TValor::Inteiro32(L.FieldByName("FK_SerieNota").AsInteger()));
        Parametro("IFator", TValor::Inteiro32(L.FieldByName("Fator").AsInteger()));
        Parametro("CAcrescimo", TValor::Texto(L.FieldByName("Modo").AsString() == "N" ? "N" : "S"));
        Parametro("sNotaRPS", TValor::Texto(F.Modo));
        R.Abre();
      },
      [&Tela] { Tela.Close(); });
}

DefinicaoCampo NumeroRenumeracao(const char* Campo, const char* Nome, const char* Caption, const char* Lookup,
                                 bool MesmaLinha) {
  DefinicaoCampo C = CT::Lookup(Campo, Caption, Lookup, true, MesmaLinha);
  C.Nome = Nome;
  C.ParametrosLookup = {{.Parametro = "FK_SERIENOTA", .Campo = "FK_SerieNota"}};
  return C;
}

const DefinicaoTela& RenumeraRPS();

// Of the invoice numbers, or (Rps) of the RPS numbers.
DefinicaoTela DefinicaoRenumeracao(bool Rps) {
  DefinicaoCampo Serie = CT::Lookup("FK_SerieNota", "Série Nota", "SeriesNota", true);
  Serie.Nome = "DbLCBSerieNota";
  DefinicaoCampo Fator = CT::Obrigatorio(CT::Numero("Fator", "Fator", ""));
  Fator.Nome = "ENFator";
  Fator.Digitos = 6;
  DefinicaoCampo Modo = CT::Opcoes("Modo", "Modo", {{"Acréscimo", "S"}, {"Redução", "N"}});
  Modo.Nome = "RGModo";
  const char* Lookup = Rps ? "RPSRenumeracao" : "NotasRenumeracao";
  return {
      .Classe = "TRenumeraNotaSaida",
      .Caption = Rps ? "Renumeração de RPS" : "Renumeração de Nota Fiscal de Saida",
      .Rotina = "AbreRenumeraNotaSaida",
      .Argumentos = "modo",
      .Modulo = "DMUtilitarios",
      .DataSet = "cdsParametros",
      .Tipo = TTipoTela::Parametros,
      .Campos = {Serie,
                 NumeroRenumeracao("NotaInicial", "DbLCBNotaInicial", Rps ? "RPS Inicial" : "Nota Inicial", Lookup,
                                   false),
                 NumeroRenumeracao("NotaFinal", "DbLCBNotaFinal", Rps ? "RPS Final" : "Nota Final", Lookup, false),
                 Fator, Modo},
      .Eventos = {{"TRenumeraNotaSaida", "OnShow",
                   [](TTelaGenerica& Tela) { Tela.DataSet().FieldByName("Modo").SetAsString("S"); }}},
      .Fabrica = [Rps](TComponent* Dono) -> TTelaGenerica* {
        return new TRenumeraNotaSaida(Dono, Rps ? RenumeraRPS() : RenumeraNotaSaida, Rps ? "R" : "N");
      },
      .Abertura =
          [](TComponent* Dono, const std::vector<int>&) {
            AbreRenumeraNotaSaida(Dono, "N");
            return 0;
          },
      .Execucao = {.Texto = "Renumerando Notas", .Executa = Renumera},
  };
}

const DefinicaoTela& RenumeraRPS() {
  static const DefinicaoTela Definicao = DefinicaoRenumeracao(true);
  return Definicao;
}

}  // namespace

extern const DefinicaoTela RenumeraNotaSaida = DefinicaoRenumeracao(false);

void AbreRenumeraNotaSaida(TComponent* Dono, const std::string& Modo) {
  std::unique_ptr<TRenumeraNotaSaida> Tela(
      new TRenumeraNotaSaida(Dono, Modo == "R" ? RenumeraRPS() : RenumeraNotaSaida, Modo));
  if (!Tela->Abre(0)) return;
  Tela->ShowModal();
}
