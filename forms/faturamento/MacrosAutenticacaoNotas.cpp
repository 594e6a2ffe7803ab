#include "forms/faturamento/MacrosAutenticacaoNotas.h"

#include <stdexcept>

#include "Lib/core/KvClientDataSet.h"
#include "forms/faturamento/RotinasNotaFiscal.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"

namespace {

void AbreNotasListadas(TKvClientDataSet& D, const std::string& ChavesNotas) {
  D.Close();
  D.FetchParams();
  D.Params.ParamByName("sPksNota").Value = TValor::Texto(ChavesNotas);
  D.Open();
}

void AplicaNotasListadas(TKvClientDataSet& D) {
  if (D.ApplyUpdates(0) != 0) throw std::runtime_error(MensagemGravacaoRecusada(D));
  D.Close();
}

}  // namespace

void CalculaMensagensNotas(TKvClientDataSet& N, const std::string& ChavesNotas, std::optional<int> Motivo) {
  if (ChavesNotas.empty()) return;
  AbreNotasListadas(N, ChavesNotas);
  for (N.First(); !N.Eof(); N.Next()) {
    const std::string UF = N.FieldByName("UFDestinatario").AsString();
    const int MotivoNota = Motivo ? *Motivo : N.FieldByName("FK_MotivoIsencaoIcms").AsInteger();
    N.Edit();
    for (const char* Campo : {"MensagemAdicional", "MensagemCalculada", "MensagemFiscal"}) {
      const std::string Texto = N.FieldByName(Campo).AsString();
      if (Texto.empty()) continue;
      std::string Expandido;
      ExpandeMacrosMensagemNota(&N, MotivoNota, UF, Texto, Expandido);
      N.FieldByName(Campo).SetAsString(Expandido);
    }
    N.Post();
  }
  AplicaNotasListadas(N);
}

void AutenticaNotas(TKvClientDataSet& A, const std::string& ChavesNotas) {
  if (ChavesNotas.empty()) return;
  AbreNotasListadas(A, ChavesNotas);
  for (A.First(); !A.Eof(); A.Next()) GeraAutenticacaoDigital(A);
  AplicaNotasListadas(A);
}
