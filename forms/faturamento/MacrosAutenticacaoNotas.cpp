/*
 * Rewrites messages and writes digital authentications for a list of invoices. Both entry points
 * follow one path: open the dataset for the list, change its rows in memory, then send them all at
 * once and close it.
 */
#include "forms/faturamento/MacrosAutenticacaoNotas.h"

#include <stdexcept>

#include "Lib/core/KvClientDataSet.h"
#include "forms/faturamento/RotinasNotaFiscal.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"

namespace {

void AbreNotasListadas(TKvClientDataSet& D, const std::string& Notas) {
  D.Close();
  // The parameters must be fetched before sPksNota can be found by name.
  D.FetchParams();
  D.Params.ParamByName("sPksNota").Value = TValor::Texto(Notas);
  D.Open();
}

void AplicaNotasListadas(TKvClientDataSet& D) {
  // Zero tolerated errors: any refused record becomes an exception, and the dataset is then left
  // open.
  if (D.ApplyUpdates(0) != 0) throw std::runtime_error(MensagemGravacaoRecusada(D));
  D.Close();
}

}  // namespace

void CalculaMensagensNotas(TKvClientDataSet& N, const std::string& Notas, std::optional<int> Motivo) {
  if (Notas.empty()) return;
  AbreNotasListadas(N, Notas);
  constexpr const char* Campos[] = {"MensagemAdicional", "MensagemCalculada", "MensagemFiscal"};
  for (N.First(); !N.Eof(); N.Next()) {
    bool AlgumaMensagem = false;
    for (const char* Campo : Campos) AlgumaMensagem = AlgumaMensagem || !N.FieldByName(Campo).AsString().empty();
    // An invoice with three empty messages is never put in edit, so it produces no update.
    if (!AlgumaMensagem) continue;
    const std::string UF = N.FieldByName("UFDestinatario").AsString();
    // A given Motivo applies to the whole list and wins over each invoice's own reason, even when
    // it is 0.
    const int MotivoNota = Motivo.value_or(N.FieldByName("FK_MotivoIsencaoIcms").AsInteger());
    N.Edit();
    for (const char* Campo : Campos) {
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

void AutenticaNotas(TKvClientDataSet& A, const std::string& Notas) {
  if (Notas.empty()) return;
  AbreNotasListadas(A, Notas);
  for (A.First(); !A.Eof(); A.Next()) GeraAutenticacaoDigital(A);
  AplicaNotasListadas(A);
}
