#pragma once
// The behaviour of TCadMensagemPadrao (CadMensagemPadrao.cpp).
class TTelaGenerica;
struct TModeloMensagem;

namespace RegrasMensagemPadrao {
// The list in code order.
void Ordena(TTelaGenerica& Tela);
// The kind's rule: "Permite Editar a Mensagem" only for kind 1, "Referência"
// only for kind 3; while editing, what the kind does not allow is cleared.
void AplicaTipo(TTelaGenerica& Tela);
// A template of the memo's menu chosen while editing.
void AplicaModelo(TTelaGenerica& Tela, const TModeloMensagem& Modelo);
}  // namespace RegrasMensagemPadrao
