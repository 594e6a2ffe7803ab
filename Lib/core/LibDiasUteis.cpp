#include "Lib/core/LibDiasUteis.h"

#include <functional>
#include <memory>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesDocumentos.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMsgBox.h"

namespace {

constexpr int Domingo = 1, Sabado = 7;

bool FimDeSemanaNaoTrabalhado(TDateTime Data, const std::string& TrabalhaSabado, const std::string& TrabalhaDomingo) {
  const int Dia = DayOfWeek(Data);
  return (Dia == Sabado && TrabalhaSabado != "S") || (Dia == Domingo && TrabalhaDomingo != "S");
}

// Moves the date by Passo while it is a non-working weekend day or a holiday.
void MoveAteDiaUtil(TDateTime& Data, int Passo, const std::string& TrabalhaSabado, const std::string& TrabalhaDomingo,
                    const std::function<bool(TDateTime)>& Feriado) {
  while (FimDeSemanaNaoTrabalhado(Data, TrabalhaSabado, TrabalhaDomingo) || Feriado(Data)) Data += Passo;
}

bool FeriadoDaLinha(const TKvClientDataSet& Tabela, TDateTime Data, int PkEstado, int CodigoMunicipio) {
  if (Tabela.FieldByName("FeriadoFixo").AsString() != "S" &&
      Tabela.FieldByName("Ano").AsInteger() != DecodeDate(Data).Ano)
    return false;
  const std::string Tipo = Tabela.FieldByName("TipoFeriado").AsString();
  if (Tipo == "F") return true;
  if (Tipo == "E") return Tabela.FieldByName("FK_Estados").AsInteger() == PkEstado;
  if (Tipo == "M") return Tabela.FieldByName("CodigoMunicipio").AsInteger() == CodigoMunicipio;
  return false;
}

}  // namespace

TKvClientDataSet& TabelaFeriados() {
  static std::unique_ptr<TKvClientDataSet> Tabela;
  if (!Tabela)
    Tabela = ConsultaTela("Sistema.Feriados");
  if (!Tabela->Active()) {
    Tabela->RemoteServer = KvAmbiente().RemoteServer;
    Tabela->Abre();
  }
  return *Tabela;
}

bool EhFeriado(int Pk, int Tipo, TDateTime Data) {
  if (Tipo == 0) return EhFeriadoEmpresa(Pk, Data);
  if (Tipo == 1) return EhFeriadoEntidade(Pk, Data);
  return false;
}

bool EhFeriadoLocal(TDateTime Data, const std::string&, const std::string&, int PkEstado, int CodigoMunicipio) {
  TKvClientDataSet& Tabela = TabelaFeriados();
  const std::string OrdemAnterior = Tabela.IndexFieldNames();
  Tabela.SetIndexFieldNames("DiaMes");
  const std::string DiaMes = FormatDateTime("dd/mm", Data);
  bool Feriado = false;
  if (Tabela.Locate("DiaMes", {TValor::Texto(DiaMes)}, {}))
    while (!Feriado && !Tabela.Eof() && Tabela.FieldByName("DiaMes").AsString() == DiaMes) {
      Feriado = FeriadoDaLinha(Tabela, Data, PkEstado, CodigoMunicipio);
      Tabela.Next();
    }
  Tabela.SetIndexFieldNames(OrdemAnterior);
  return Feriado;
}

bool EhDiaUtilLocal(TDateTime Data, const std::string& Sabado, const std::string& Domingo, int PkEstado,
                    int CodigoMunicipio) {
  if (FimDeSemanaNaoTrabalhado(Data, Sabado, Domingo)) return false;
  return !EhFeriadoLocal(Data, Sabado, Domingo, PkEstado, CodigoMunicipio);
}

void ProximoDiaUtil(TDateTime& Data, const std::string& Sabado, const std::string& Domingo, int Pk, int Tipo) {
  MoveAteDiaUtil(Data, 1, Sabado, Domingo, [&](TDateTime D) { return EhFeriado(Pk, Tipo, D); });
}

void DiaUtilAnterior(TDateTime& Data, const std::string& Sabado, const std::string& Domingo, int Pk, int Tipo) {
  MoveAteDiaUtil(Data, -1, Sabado, Domingo, [&](TDateTime D) { return EhFeriado(Pk, Tipo, D); });
}

void ProximoDiaUtilLocal(TDateTime& Data, const std::string& Sabado, const std::string& Domingo, int PkEstado,
                         int CodigoMunicipio) {
  MoveAteDiaUtil(Data, 1, Sabado, Domingo,
                 [&](TDateTime D) { return EhFeriadoLocal(D, Sabado, Domingo, PkEstado, CodigoMunicipio); });
}

void DiaUtilAnteriorLocal(TDateTime& Data, const std::string& Sabado, const std::string& Domingo, int PkEstado,
                          int CodigoMunicipio) {
  MoveAteDiaUtil(Data, -1, Sabado, Domingo,
                 [&](TDateTime D) { return EhFeriadoLocal(D, Sabado, Domingo, PkEstado, CodigoMunicipio); });
}

void VerificaDiaUtil(TDateTime& Data, const std::string& Sabado, const std::string& Domingo, int Pk, int Tipo) {
  const int Dia = DayOfWeek(Data);
  std::string Motivo;
  if (Dia == ::Domingo && Domingo != "S")
    Motivo = "Domingo.";
  else if (Dia == ::Sabado && Sabado != "S")
    Motivo = "Sábado.";
  else if (EhFeriado(Pk, Tipo, Data))
    Motivo = "Feriado.";
  if (Motivo.empty()) return;
  const int Escolha = MensagemOpcoes("A data: " + FormatDateTime("dd/mm/yyyy", Data) + " é um " + Motivo, 3,
                                     {"&Prorroga", "&Mantém", "&Antecipa"});
  if (Escolha == 0) {
    Data += 1;
    ProximoDiaUtil(Data, Sabado, Domingo, Pk, Tipo);
  } else if (Escolha == 2) {
    Data -= 1;
    DiaUtilAnterior(Data, Sabado, Domingo, Pk, Tipo);
  }
}

void LocalEmpresa(int PkEmpresa, int& PkEstado, int& CodigoMunicipio) {
  auto Q = ConsultaTela("Sistema.EstadoMunicipioEmpresa");
  Q->Params.ParamByName("PKEMPRESA").Value = TValor::Inteiro32(PkEmpresa);
  Q->Abre();
  PkEstado = Q->IsEmpty() ? 0 : Q->FieldByName("FK_Estados").AsInteger();
  CodigoMunicipio = Q->IsEmpty() ? 0 : Q->FieldByName("CodigoMunicipio").AsInteger();
}

int ContaDiasUteis(const std::string& Sabado, const std::string& Domingo, TDateTime Inicio, TDateTime Fim) {
  int PkEstado = 0, CodigoMunicipio = 0;
  LocalEmpresa(KvAmbiente().PkEmpresa(), PkEstado, CodigoMunicipio);
  int Dias = 0;
  for (TDateTime Data = Inicio; Data < Fim; Data += 1)
    if (EhDiaUtilLocal(Data, Sabado, Domingo, PkEstado, CodigoMunicipio)) ++Dias;
  return Dias;
}
