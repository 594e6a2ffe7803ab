#pragma once
// An ICMS situation's taxation type changed on the tax situations' screen as
// a user does: the screen opened by its routine, the situation's row edited
// on its toolbar, the letter typed in the combo, the row and the screen saved.
#include <gtest/gtest.h>

#include <string>

#include "client/RotinasAbertura.h"
#include "forms/exportacoes/ManSituacaoTributaria.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"

inline void AlteraTipoSituacaoIcmsNaTela(TDriverSemJanela& Janelas, int Codigo, const std::string& Letra) {
  Janelas.QuandoAbrir([Codigo, Letra](TCustomForm& F) {
    auto& M = dynamic_cast<TManSituacaoTributaria&>(F);
    ASSERT_TRUE(M.cdsSituacaoTributariaIcms.Locate("CODIGO", {TValor::Inteiro32(Codigo)}, 0));
    TDriverSemJanela::Clica(*M.DBGSTIcms);
    TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TControl>(M, "BtnAlteraTBDSTIcms"));
    M.FocusControl(M.DbCBTipoTributacaoIcms);
    M.DbCBTipoTributacaoIcms->SelecionaTexto();
    TDriverSemJanela::Digita(Letra);
    TDriverSemJanela::Pressiona(Teclas::VK_TAB);
    TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TControl>(M, "BtnGravaTBDSTIcms"));
    TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TControl>(M, "BtnConfirma"));
  });
  AbreRotina("AbreManSituacaoTributaria", nullptr, {});
}
